// Whole analyses typed as a user would, from the opening prompt to the results, with the real
// screen libraries: the worked example as a residential and then a commercial business run,
// the Esc targets of the sequence, the questions under the results, and leaving with F10.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calcs.h"
#include "calc/data_file.h"
#include "calc/zemcalc.h"
#include "console/host/key_notation.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/host_files.h"
#include "tests/support/marker_library.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

using host::ScreenSnapshot;
namespace places = test::places;

const std::string kAnotherRun = " Another analysis run?  ( Y / N )";
const std::string kOpeningQuestion = " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ";

// Runs zemcalc in a scratch directory holding copies of the built libraries (and, when asked,
// a launcher file), so that the launcher is missing unless a test puts it there.
class MainFlow : public ::testing::Test {
protected:
    MainFlow() { test::copyStagedFiles(directory.path(), {"zemscrns.slb", "zemhlp.slb"}); }

    // Types the keys on the given host, Enter first for the opening screen. Returns the exit
    // status, or nothing when the keys ran out.
    static std::optional<int> runOn(host::TestHost& testHost, const std::string& keys,
                                    AnalysisRecord& record) {
        testHost.type("{Enter}" + keys);
        return runUntilKeysRunOut(record);
    }

    static std::optional<int> runUntilKeysRunOut(AnalysisRecord& record) {
        try {
            return runZemcalc(record).status;
        } catch (const host::ScriptEnded&) {
            return std::nullopt;
        }
    }

    std::optional<int> run(const std::string& script) {
        AnalysisRecord record;
        return runOn(host, script, record);
    }

    const ScreenSnapshot& last() const { return host.keyWaits.back(); }
    // The last key wait whose screen shows the text from (row, col), or at the place.
    std::optional<ScreenSnapshot> lastShowing(int row, int col, const std::string& text) const {
        return lastShowing({row, col, static_cast<int>(text.size())}, text);
    }
    std::optional<ScreenSnapshot> lastShowing(host::ScreenPlace place,
                                              const std::string& text) const {
        for (auto it = host.keyWaits.rbegin(); it != host.keyWaits.rend(); ++it) {
            if (it->at(place) == text) return *it;
        }
        return std::nullopt;
    }

    // Whether the text stood in the message row at one of the host's waits for a key.
    static bool shownAsMessage(const host::TestHost& testHost, const std::string& text) {
        return std::any_of(testHost.keyWaits.begin(), testHost.keyWaits.end(),
                           [&](const ScreenSnapshot& wait) {
                               return wait.at(places::messageRow).find(text) != std::string::npos;
                           });
    }

    std::optional<ScreenSnapshot> firstShowing(host::ScreenPlace place,
                                               const std::string& text) const {
        for (const ScreenSnapshot& wait : host.keyWaits) {
            if (wait.at(place) == text) return wait;
        }
        return std::nullopt;
    }

    test::MarkerDirectory directory;
    host::TestHost host;
    host::HostScope scope{host};
};

// The worked example typed from the opening prompt: business run N, date kept, residential,
// winter 10/72, summer 95/75, perimeter 160, walls 8 ft frame with R-11 (the default), two
// solid wood doors, windows 2 north, 4 east/west, 2 south of plain single glazing, 1600 sq ft
// over a ventilated crawl (the default floor), a ventilated attic with R-19.
const std::string kResidentialExample =
    "N"
    "N"
    "{Enter}"
    "R"
    "10{Enter}"
    "{Enter}"
    "3"
    "75{Enter}"
    "160{Enter}"
    "{Enter}"
    "{Enter}"
    "2{Enter}"
    "A"
    "2{Enter}"
    "0{Enter}"
    "4{Enter}"
    "0{Enter}"
    "2{Enter}"
    "A"
    "1600{Enter}"
    "B"
    "A"
    "B"
    "D"
    "{Enter}{Enter}";

TEST_F(MainFlow, WorkedExampleResidentialThenCommercialBusinessRun) {
    // Results; another run: yes; business run: yes, details confirmed, commercial; same client.
    EXPECT_EQ(run(kResidentialExample + "YYYYCY{Enter}{Enter}"), std::nullopt);

    const auto residential = firstShowing(places::anotherRunQuestion, kAnotherRun);
    ASSERT_TRUE(residential.has_value()) << host.dump();
    EXPECT_EQ(residential->at(places::heatingLoad), "    59,438 BTU's");
    EXPECT_EQ(residential->at(places::heatingAirFlow), "    675 CFM's for proper heating.");
    EXPECT_EQ(residential->at(places::coolingLoad), "    17,019 BTU's");
    EXPECT_EQ(residential->at(places::coolingTons), "     1.4 tons of cooling.");
    EXPECT_EQ(residential->at(places::coolingAirFlow), "    511 CFM's.");

    const ScreenSnapshot& commercial = last();
    EXPECT_EQ(commercial.at(places::anotherRunQuestion), kAnotherRun);
    EXPECT_EQ(commercial.at(places::heatingLoad), "    58,778 BTU's") << host.dump();
    EXPECT_EQ(commercial.at(places::coolingLoad), "    13,235 BTU's");
}

TEST_F(MainFlow, LowerCaseAnswersUnderTheResultsAreIgnored) {
    run(kResidentialExample + "yn");
    ASSERT_GE(host.keyWaits.size(), 3U);
    for (std::size_t i = host.keyWaits.size() - 3; i < host.keyWaits.size(); ++i) {
        EXPECT_EQ(host.keyWaits[i].at(places::anotherRunQuestion), kAnotherRun);
    }
}

TEST_F(MainFlow, EscOnWinterOutsideLeavesForThePromptWithoutAReset) {
    // Wall height 12 typed, then Esc back through the climate screens to the opening prompt,
    // and a new run: the wall height screen still offers 12, not the 8 of a reset.
    run("NN{Enter}R10{Enter}{Enter}375{Enter}160{Enter}12{Enter}"
        "{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}"
        "NN{Enter}R{Enter}{Enter}{Enter}{Enter}{Enter}");
    const ScreenSnapshot& wallHeight = last();
    EXPECT_EQ(wallHeight.text(12, 22, 29), " Current wall heigth of [ 12 ") << host.dump();
    EXPECT_TRUE(lastShowing(places::openingQuestion, kOpeningQuestion).has_value());
}

TEST_F(MainFlow, SameClientNoStartsAfreshButKeepsTheTemperatures) {
    // Wall height 12 this time; after "Same client?" N the next run offers the reset 8 but the
    // winter outside temperature typed before.
    std::string example = kResidentialExample;
    const std::string kept = "160{Enter}{Enter}";
    example.replace(example.find(kept), kept.size(), "160{Enter}12{Enter}");
    run(example + "YNNNN{Enter}R{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(last().text(12, 22, 28), " Current wall heigth of [ 8 ") << host.dump();
    const auto winter = lastShowing(12, 12, " Current winter temperature of [ 10 ");
    EXPECT_TRUE(winter.has_value());
}

TEST_F(MainFlow, F10DeclinedOnAScreenShowsItAgain) {
    run("NN{Enter}R{F10}N");
    const ScreenSnapshot& again = last();
    EXPECT_EQ(again.text(12, 12, 32), " Current winter temperature of [") << host.dump();
    EXPECT_EQ(again.at(places::helpLegend), "  F1 for HELP  ");
}

TEST_F(MainFlow, F10WithTheLauncherMissingShowsFileNotFoundThenTheSameScreen) {
    run("NN{Enter}R{F10}YY{Enter}");
    const auto message = lastShowing(
        23, 5, " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! ");
    ASSERT_TRUE(message.has_value()) << host.dump();
    EXPECT_EQ(last().text(12, 12, 32), " Current winter temperature of [") << host.dump();
    EXPECT_EQ(host.programsStarted, std::vector<std::string>{"zemmenu"});
}

TEST_F(MainFlow, F10WithTheLauncherPresentHandsOver) {
    std::ofstream("zemmenu") << "";
    std::filesystem::permissions("zemmenu", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    host.type("{Enter}NN{Enter}R{F10}YY");
    EXPECT_THROW(runZemcalc(), host::ProgramStarted);
}

TEST_F(MainFlow, F10ThenYesAndNoEndsToTheShell) {
    EXPECT_EQ(run("NN{Enter}R{F10}YN"), 0);
    EXPECT_EQ(host.row(12), std::string(80, ' '));
    EXPECT_EQ(host.cell(25, 1).attribute,
              console::attributeFor(console::kLightGrey, console::kBlack));
}

}  // namespace
}  // namespace zem::calc

namespace zem::calc {
namespace {

TEST_F(MainFlow, SaveAtTheResultsThenLoadAnotherDay) {
    // S at the results writes house1.zem, then the results and the question come back.
    run(kResidentialExample + "SHOUSE1{Enter}");
    ASSERT_TRUE(std::filesystem::exists("house1.zem")) << host.dump();
    EXPECT_EQ(last().at(places::anotherRunQuestion), kAnotherRun);
    EXPECT_EQ(last().at(places::heatingLoad), "    59,438 BTU's");
    EXPECT_EQ(last().at(places::saveKeyLegend), "[S] to SAVE");

    // A fresh program loads it: L, the name, the date kept, the two review pages, the results.
    host::TestHost later;
    host::HostScope laterScope(later);
    later.type("{Enter}Lhouse1{Enter}{Enter}{Enter}{Enter}");
    try {
        runZemcalc();
    } catch (const host::ScriptEnded&) {
    }
    const ScreenSnapshot& results = later.keyWaits.back();
    EXPECT_EQ(results.at(places::anotherRunQuestion), kAnotherRun) << later.dump();
    EXPECT_EQ(results.at(places::heatingLoad), "    59,438 BTU's");
    EXPECT_EQ(results.at(places::coolingLoad), "    17,019 BTU's");
}

TEST_F(MainFlow, SaveUnderEveryQuestionWritesTheCurrentResultsAndAsksAgain) {
    const std::string businessRun = " Business Run?  ( Y / N )";
    const std::string sameClient = " Same client?  ( Y / N )";
    struct Case {
        const char* name;
        std::string keys;
        const char* file;
        host::ScreenPlace questionPlace;
        const std::string& question;
        const char* heating;
    };
    const Case cases[] = {
        {"another run", "SH1{Enter}", "h1.zem", places::anotherRunQuestion, kAnotherRun,
         "    59,438 BTU's"},
        {"business run", "YSH2{Enter}", "h2.zem", places::businessRunQuestion, businessRun,
         "    59,438 BTU's"},
        {"same client", "YNSH3{Enter}", "h3.zem", places::sameClientQuestion, sameClient,
         "    59,438 BTU's"},
        // Business run: details confirmed, then commercial; the loads follow the new type.
        {"same client after a change of type", "YYYYCSH4{Enter}", "h4.zem",
         places::sameClientQuestion, sameClient, "    58,778 BTU's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::TestHost caseHost;
        host::HostScope caseScope(caseHost);
        AnalysisRecord record;
        runOn(caseHost, kResidentialExample + c.keys, record);

        const ScreenSnapshot& after = caseHost.keyWaits.back();
        EXPECT_EQ(after.at(c.questionPlace), c.question) << caseHost.dump();
        EXPECT_EQ(after.at(places::heatingLoad), c.heating);
        EXPECT_EQ(after.at(places::saveKeyLegend), "[S] to SAVE");

        AnalysisRecord recalculated = record;
        calculateLoads(recalculated);
        EXPECT_EQ(record.heatingLoad, recalculated.heatingLoad);
        EXPECT_EQ(record.coolingLoad, recalculated.coolingLoad);
        std::ifstream saved(c.file, std::ios::binary);
        ASSERT_TRUE(saved.is_open());
        std::ostringstream contents;
        contents << saved.rdbuf();
        EXPECT_EQ(contents.str(), dataFileLine(record));
    }
}

// A user at a real terminal, typing in lower case. The keys come in chunks ("|" between them); a
// chunk arrives when the program waits for a key with nothing in the buffer, either whole (one
// burst, as when typed ahead or pasted) or one key per wait.
void typeAtTerminal(host::TestHost& testHost, std::string_view script, bool inBursts) {
    // The keys in order, with no key where a chunk ends.
    std::vector<std::optional<host::Key>> keys;
    for (std::size_t start = 0;;) {
        const std::size_t end = script.find('|', start);
        for (const host::Key key : host::keysFromNotation(script.substr(start, end - start))) {
            keys.emplace_back(key);
        }
        if (end == std::string_view::npos) break;
        keys.emplace_back(std::nullopt);
        start = end + 1;
    }
    testHost.onKeyWait = [&testHost, keys, inBursts, next = std::size_t{0}]() mutable {
        host::Keyboard& keyboard = testHost.keyboard();
        if (!keyboard.empty()) return;
        while (next < keys.size()) {
            const std::optional<host::Key> key = keys[next++];
            if (!key) {
                if (inBursts) return;
                continue;
            }
            keyboard.push(*key);
            if (!inBursts) return;
        }
    };
}

TEST_F(MainFlow, TypedDateAndDetailLinesAreTheSameKeyByKeyAndInOneBurst) {
    // A new business run: company and client names, the other lines kept, a typed date. A name
    // also comes in the same burst as the capital Y answered before it, as when pasted.
    const std::string script =
        "{Enter}|n|y|heat pros{Enter}|{Enter}|{Enter}|{Enter}|y|ann lee{Enter}|{Enter}|{Enter}|"
        "{Enter}|y|12 jan 91{Enter}";
    const std::string pasted =
        "{Enter}|n|yheat pros{Enter}{Enter}{Enter}{Enter}|yann lee{Enter}{Enter}{Enter}{Enter}|"
        "y12 jan 91{Enter}";
    const struct {
        const char* how;
        const std::string& keys;
        bool inBursts;
    } cases[] = {{"key by key", script, false},
                 {"in bursts", script, true},
                 {"pasted after each answer", pasted, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        host::TestHost caseHost;
        host::HostScope caseScope(caseHost);
        typeAtTerminal(caseHost, c.keys, c.inBursts);
        AnalysisRecord record;
        runUntilKeysRunOut(record);
        EXPECT_EQ(record.analysisDate, "12 JAN 91");
        EXPECT_EQ(record.companyName, "heat pros");
        EXPECT_EQ(record.clientName, "ann lee");
        // The analysis type screen is next, waiting with Caps Lock on.
        EXPECT_TRUE(caseHost.keyWaits.back().capsLock);
    }
}

TEST_F(MainFlow, LoadingNothingReturnsToTheOpeningPrompt) {
    run("L{Enter}");
    EXPECT_EQ(last().at(places::openingQuestion), kOpeningQuestion) << host.dump();
    EXPECT_TRUE(lastShowing(21, 18, "Enter file to read or press [ENTER] to return.").has_value());
}

// A whole analysis saved on a disk that fails, and loaded from one: the message, the dialogue
// again, nothing written or read, and the program goes on where it was.
TEST_F(MainFlow, ADiskThatFailsUnderASaveOrALoadShowsItsMessageAndTheProgramGoesOn) {
    using host::FileCall;
    struct Case {
        host::TestFileDevice::Fault fault;
        const char* message;
    };
    for (const Case& c : {
             Case{{FileCall::kWrite, "HOUSE1.ZEM", kErrorDiskFull}, " <<<< DISK FULL >>>> "},
             Case{{FileCall::kFlush, "", kErrorDiskMedia}, " <<<< DISK MEDIA ERROR >>>> "},
             Case{{FileCall::kCreate, "", kErrorDiskNotReady}, " <<<< DISK NOT READY >>>> "},
             Case{{FileCall::kCreate, "", kErrorPermissionDenied}, " <<<< ACCESS DENIED >>>> "},
         }) {
        SCOPED_TRACE(c.message);
        host::TestHost caseHost;
        host::HostScope caseScope(caseHost);
        caseHost.files().fail(c.fault);
        AnalysisRecord record;
        runOn(caseHost, kResidentialExample + "SHOUSE1{Enter} {Enter}", record);
        EXPECT_TRUE(shownAsMessage(caseHost, c.message));
        const ScreenSnapshot& after = caseHost.keyWaits.back();
        EXPECT_EQ(after.at(places::anotherRunQuestion), kAnotherRun) << caseHost.dump();
        EXPECT_EQ(after.at(places::heatingLoad), "    59,438 BTU's");
        EXPECT_FALSE(std::filesystem::exists("house1.zem"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                                std::filesystem::directory_iterator()),
                  2);  // the two libraries alone
    }

    // Saved whole, then read back from a disk with a media error.
    run(kResidentialExample + "SHOUSE1{Enter}");
    ASSERT_TRUE(std::filesystem::exists("house1.zem"));
    host::TestHost later;
    host::HostScope laterScope(later);
    later.files().fail({FileCall::kRead, "house1.zem", kErrorDiskMedia});
    later.type("{Enter}Lhouse1{Enter} {Enter}");
    AnalysisRecord loaded;
    runUntilKeysRunOut(loaded);
    EXPECT_TRUE(shownAsMessage(later, " <<<< DISK MEDIA ERROR >>>> "));
    EXPECT_EQ(later.keyWaits.back().at(places::openingQuestion), kOpeningQuestion) << later.dump();
    EXPECT_EQ(loaded.heatingLoad, AnalysisRecord{}.heatingLoad);
}

}  // namespace
}  // namespace zem::calc
