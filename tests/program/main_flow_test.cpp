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
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/marker_library.h"

namespace zem::calc {
namespace {

using host::charKey;
using host::ScreenSnapshot;
namespace keys = host::keys;

// Runs zemcalc in a scratch directory holding copies of the built libraries (and, when asked,
// a launcher file), so that the launcher is missing unless a test puts it there.
class MainFlow : public ::testing::Test {
protected:
    MainFlow() {
        for (const char* library : {"zemscrns.slb", "zemhlp.slb"}) {
            const std::filesystem::path from = std::filesystem::path(ZEM_STAGE_DIR) / library;
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, library);
        }
    }

    // Plays the keys on the given host ("\r" Enter, "~" Esc, "!" F10); Enter first for the
    // opening screen. Returns the exit status, or nothing when the keys ran out.
    static std::optional<int> runOn(host::TestHost& testHost, const std::string& script,
                                    AnalysisRecord& record) {
        testHost.press(keys::kEnter);
        for (char c : script) {
            switch (c) {
                case '\r':
                    testHost.press(keys::kEnter);
                    break;
                case '~':
                    testHost.press(keys::kEscape);
                    break;
                case '!':
                    testHost.press(keys::kF10);
                    break;
                default:
                    testHost.press(charKey(c));
            }
        }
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
    // The last key wait whose screen shows the text at the place.
    std::optional<ScreenSnapshot> lastShowing(int row, int col, const std::string& text) const {
        for (auto it = host.keyWaits.rbegin(); it != host.keyWaits.rend(); ++it) {
            if (it->text(row, col, static_cast<int>(text.size())) == text) return *it;
        }
        return std::nullopt;
    }

    // Whether the text stood on the row at one of the host's waits for a key.
    static bool shownOnRow(const host::TestHost& testHost, int row, const std::string& text) {
        return std::any_of(testHost.keyWaits.begin(), testHost.keyWaits.end(),
                           [&](const ScreenSnapshot& wait) {
                               return wait.row(row).find(text) != std::string::npos;
                           });
    }

    std::optional<ScreenSnapshot> firstShowing(int row, int col, const std::string& text) const {
        for (const ScreenSnapshot& wait : host.keyWaits) {
            if (wait.text(row, col, static_cast<int>(text.size())) == text) return wait;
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
    "\r"
    "R"
    "10\r"
    "\r"
    "3"
    "75\r"
    "160\r"
    "\r"
    "\r"
    "2\r"
    "A"
    "2\r"
    "0\r"
    "4\r"
    "0\r"
    "2\r"
    "A"
    "1600\r"
    "B"
    "A"
    "B"
    "D"
    "\r\r";

TEST_F(MainFlow, WorkedExampleResidentialThenCommercialBusinessRun) {
    // Results; another run: yes; business run: yes, details confirmed, commercial; same client.
    EXPECT_EQ(run(kResidentialExample + "Y"
                                        "Y"
                                        "Y"
                                        "Y"
                                        "C"
                                        "Y"
                                        "\r\r"),
              std::nullopt);

    const auto residential = firstShowing(23, 23, " Another analysis run?  ( Y / N )");
    ASSERT_TRUE(residential.has_value()) << host.dump();
    EXPECT_EQ(residential->text(4, 60, 16), "    59,438 BTU's");
    EXPECT_EQ(residential->text(5, 36, 7), "    675");
    EXPECT_EQ(residential->text(10, 60, 16), "    17,019 BTU's");
    EXPECT_EQ(residential->text(11, 39, 8), "     1.4");
    EXPECT_EQ(residential->text(12, 58, 7), "    511");

    const ScreenSnapshot& commercial = last();
    EXPECT_EQ(commercial.text(23, 23, 33), " Another analysis run?  ( Y / N )");
    EXPECT_EQ(commercial.text(4, 60, 16), "    58,778 BTU's") << host.dump();
    EXPECT_EQ(commercial.text(10, 60, 16), "    13,235 BTU's");
}

TEST_F(MainFlow, LowerCaseAnswersUnderTheResultsAreIgnored) {
    run(kResidentialExample + "yn");
    ASSERT_GE(host.keyWaits.size(), 3U);
    for (std::size_t i = host.keyWaits.size() - 3; i < host.keyWaits.size(); ++i) {
        EXPECT_EQ(host.keyWaits[i].text(23, 23, 33), " Another analysis run?  ( Y / N )");
    }
}

TEST_F(MainFlow, EscOnWinterOutsideLeavesForThePromptWithoutAReset) {
    // Wall height 12 typed, then Esc back through the climate screens to the opening prompt,
    // and a new run: the wall height screen still offers 12, not the 8 of a reset.
    run("N"
        "N"
        "\r"
        "R"
        "10\r"
        "\r"
        "3"
        "75\r"
        "160\r"
        "12\r"
        "~~~~~~~"
        "N"
        "N"
        "\r"
        "R"
        "\r\r\r\r\r");
    const ScreenSnapshot& wallHeight = last();
    EXPECT_EQ(wallHeight.text(12, 22, 29), " Current wall heigth of [ 12 ") << host.dump();
    EXPECT_TRUE(lastShowing(11, 18, " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ").has_value());
}

TEST_F(MainFlow, SameClientNoStartsAfreshButKeepsTheTemperatures) {
    // Wall height 12 this time; after "Same client?" N the next run offers the reset 8 but the
    // winter outside temperature typed before.
    std::string example = kResidentialExample;
    example.replace(example.find("160\r\r"), 5, "160\r12\r");
    run(example +
        "Y"
        "N"
        "N"
        "N"
        "N"
        "\r"
        "R"
        "\r\r\r\r\r");
    EXPECT_EQ(last().text(12, 22, 28), " Current wall heigth of [ 8 ") << host.dump();
    const auto winter = lastShowing(12, 12, " Current winter temperature of [ 10 ");
    EXPECT_TRUE(winter.has_value());
}

TEST_F(MainFlow, F10DeclinedOnAScreenShowsItAgain) {
    run("N"
        "N"
        "\r"
        "R"
        "!"
        "N");
    const ScreenSnapshot& again = last();
    EXPECT_EQ(again.text(12, 12, 32), " Current winter temperature of [") << host.dump();
    EXPECT_EQ(again.text(23, 32, 15), "  F1 for HELP  ");
}

TEST_F(MainFlow, F10WithTheLauncherMissingShowsFileNotFoundThenTheSameScreen) {
    run("N"
        "N"
        "\r"
        "R"
        "!"
        "YY"
        "\r");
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
    host.press(keys::kEnter).type("NN\rR").press(keys::kF10).type("YY");
    EXPECT_THROW(runZemcalc(), host::ProgramStarted);
}

TEST_F(MainFlow, F10ThenYesAndNoEndsToTheShell) {
    EXPECT_EQ(run("N"
                  "N"
                  "\r"
                  "R"
                  "!"
                  "YN"),
              0);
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
    run(kResidentialExample + "S" + "HOUSE1\r");
    ASSERT_TRUE(std::filesystem::exists("house1.zem")) << host.dump();
    EXPECT_EQ(last().text(23, 23, 33), " Another analysis run?  ( Y / N )");
    EXPECT_EQ(last().text(4, 60, 16), "    59,438 BTU's");
    EXPECT_EQ(last().text(24, 35, 11), "[S] to SAVE");

    // A fresh program loads it: L, the name, the date kept, the two review pages, the results.
    host::TestHost later;
    host::HostScope laterScope(later);
    later.press(keys::kEnter).type("L").type("house1\r").press(keys::kEnter).press(keys::kEnter);
    later.press(keys::kEnter);
    try {
        runZemcalc();
    } catch (const host::ScriptEnded&) {
    }
    const ScreenSnapshot& results = later.keyWaits.back();
    EXPECT_EQ(results.text(23, 23, 33), " Another analysis run?  ( Y / N )") << later.dump();
    EXPECT_EQ(results.text(4, 60, 16), "    59,438 BTU's");
    EXPECT_EQ(results.text(10, 60, 16), "    17,019 BTU's");
}

TEST_F(MainFlow, SaveUnderEveryQuestionWritesTheCurrentResultsAndAsksAgain) {
    const std::string anotherRun = " Another analysis run?  ( Y / N )";
    const std::string businessRun = " Business Run?  ( Y / N )";
    const std::string sameClient = " Same client?  ( Y / N )";
    struct Case {
        const char* name;
        std::string keys;
        const char* file;
        const std::string& question;
        int column;
        const char* heating;
    };
    const Case cases[] = {
        {"another run", "SH1\r", "h1.zem", anotherRun, 23, "    59,438 BTU's"},
        {"business run", "YSH2\r", "h2.zem", businessRun, 28, "    59,438 BTU's"},
        {"same client", "YNSH3\r", "h3.zem", sameClient, 28, "    59,438 BTU's"},
        // Business run: details confirmed, then commercial; the loads follow the new type.
        {"same client after a change of type", "YYYYCSH4\r", "h4.zem", sameClient, 28,
         "    58,778 BTU's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::TestHost caseHost;
        host::HostScope caseScope(caseHost);
        AnalysisRecord record;
        runOn(caseHost, kResidentialExample + c.keys, record);

        const ScreenSnapshot& after = caseHost.keyWaits.back();
        EXPECT_EQ(after.text(23, c.column, static_cast<int>(c.question.size())), c.question)
            << caseHost.dump();
        EXPECT_EQ(after.text(4, 60, 16), c.heating);
        EXPECT_EQ(after.text(24, 35, 11), "[S] to SAVE");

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
void typeAtTerminal(host::TestHost& testHost, const std::string& script, bool inBursts) {
    testHost.onKeyWait = [&testHost, script, inBursts, next = std::size_t{0}]() mutable {
        host::Keyboard& keyboard = testHost.keyboard();
        if (!keyboard.empty()) return;
        while (next < script.size()) {
            const char c = script[next++];
            if (c == '|') {
                if (inBursts) return;
                continue;
            }
            keyboard.push(c == '\r' ? keys::kEnter : charKey(c));
            if (!inBursts) return;
        }
    };
}

TEST_F(MainFlow, TypedDateAndDetailLinesAreTheSameKeyByKeyAndInOneBurst) {
    // A new business run: company and client names, the other lines kept, a typed date. A name
    // also comes in the same burst as the capital Y answered before it, as when pasted.
    const std::string script = "\r|n|y|heat pros\r|\r|\r|\r|y|ann lee\r|\r|\r|\r|y|12 jan 91\r";
    const std::string pasted = "\r|n|yheat pros\r\r\r\r|yann lee\r\r\r\r|y12 jan 91\r";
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
    run("L\r");
    EXPECT_EQ(last().text(11, 18, 44), " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ")
        << host.dump();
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
        runOn(caseHost, kResidentialExample + "SHOUSE1\r \r", record);
        EXPECT_TRUE(shownOnRow(caseHost, 23, c.message));
        const ScreenSnapshot& after = caseHost.keyWaits.back();
        EXPECT_EQ(after.text(23, 23, 33), " Another analysis run?  ( Y / N )") << caseHost.dump();
        EXPECT_EQ(after.text(4, 60, 16), "    59,438 BTU's");
        EXPECT_FALSE(std::filesystem::exists("house1.zem"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                                std::filesystem::directory_iterator()),
                  2);  // the two libraries alone
    }

    // Saved whole, then read back from a disk with a media error.
    run(kResidentialExample + "SHOUSE1\r");
    ASSERT_TRUE(std::filesystem::exists("house1.zem"));
    host::TestHost later;
    host::HostScope laterScope(later);
    later.files().fail({FileCall::kRead, "house1.zem", kErrorDiskMedia});
    later.press(keys::kEnter).type("L").type("house1\r").type(" ").type("\r");
    AnalysisRecord loaded;
    runUntilKeysRunOut(loaded);
    EXPECT_TRUE(shownOnRow(later, 23, " <<<< DISK MEDIA ERROR >>>> "));
    EXPECT_EQ(later.keyWaits.back().text(11, 18, 44),
              " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ")
        << later.dump();
    EXPECT_EQ(loaded.heatingLoad, AnalysisRecord{}.heatingLoad);
}

}  // namespace
}  // namespace zem::calc
