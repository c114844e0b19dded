// The data-file dialogue as a user meets it: the listing, the name entry and its length rule,
// the overwrite question, loading and saving, and the failures that start it again.
#include "calc/diskuser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calc/calcs.h"
#include "calc/data_file.h"
#include "calc/error_handler.h"
#include "console/host/test_file_device.h"
#include "console/host/test_host.h"
#include "console/session.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "tests/support/environment_variable.h"
#include "tests/support/host_files.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace fs = std::filesystem;
using host::ScreenSnapshot;
using test::readHostFile;
using test::TempDir;
using test::writeHostFile;
namespace places = test::places;
using namespace console;

// A record with something in every saved field, as after an analysis.
AnalysisRecord sampleRecord() {
    AnalysisRecord r;
    r.analysisType = "R";
    r.analysisDate = "12-12-2026";
    r.companyName = "Hollis Air";
    r.summerOutsideTemp = 95;
    r.perimeter = 160;
    r.heatingLoad = 59437.66F;
    r.floorType = "B";
    r.ceilingInsulationText = "R-19. ";
    return r;
}

class DataFileDialogue : public ::testing::Test {
protected:
    void SetUp() override {
        files.workIn(dir.path().string());
        setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
        setNormalColours();
    }

    // Runs the dialogue as the main flow does, through the error handler.
    void run(char mode) {
        armErrorHandler();
        runStep([&] { dataFileDialogue(mode, name, record); });
    }

    // The screens at which the user was asked for a name (the cursor on row 22).
    [[nodiscard]] std::vector<ScreenSnapshot> namePrompts() const {
        std::vector<ScreenSnapshot> prompts;
        for (const ScreenSnapshot& shot : host.keyWaits) {
            if (shot.cursor.row == 22 && shot.cursor.col == 37) prompts.push_back(shot);
        }
        return prompts;
    }
    // The screens on which a message was left on row 23 waiting for a key.
    [[nodiscard]] std::vector<ScreenSnapshot> messages() const {
        std::vector<ScreenSnapshot> shown;
        for (const ScreenSnapshot& shot : host.keyWaits) {
            if (shot.at(places::pressAnyKey) == " Press any key to continue... ") {
                shown.push_back(shot);
            }
        }
        return shown;
    }

    TempDir dir;
    host::TestHost host;
    host::HostScope scope{host};
    console::Session session;
    host::TestFileDevice& files = host.files();
    std::string name = "previous";
    AnalysisRecord record;
    // Nothing is found along the PATH unless a test puts it there.
    test::EnvironmentVariable emptyPath{"PATH", ""};
};

TEST_F(DataFileDialogue, ScreenLayoutAndAnEmptyNameReturnsAtOnce) {
    for (const char* file : {"diagnos.zem", "b.zem", "c.zem", "d.zem", "e.zem"}) {
        writeHostFile(dir.path() / file, "x");
    }
    fs::create_directory(dir.path() / "a.zem");
    writeHostFile(dir.path() / "other.txt", "x");
    host.type("{Enter}");
    const std::string before = dataFileLine(record);
    run('l');
    EXPECT_EQ(name, "");
    EXPECT_EQ(dataFileLine(record), before);

    const std::vector<ScreenSnapshot> prompts = namePrompts();
    ASSERT_EQ(prompts.size(), 1U);
    const ScreenSnapshot& screen = prompts.front();
    const std::string rule(80, static_cast<char>(0xCD));
    EXPECT_EQ(screen.text(1, 1, 22), rule.substr(0, 22));
    EXPECT_EQ(screen.at(places::title), " ZEM ANALYSIS");
    EXPECT_EQ(screen.text(3, 16, 50), "These are the ZEM data files on disk at this time.");
    EXPECT_EQ(screen.row(4), rule);
    EXPECT_EQ(screen.text(5, 1, 3), "C:\\");
    // Entries of 18 characters, four to a line, then the free space.
    EXPECT_EQ(screen.row(6),
              "A       .ZEM<DIR> B       .ZEM      C       .ZEM      D       .ZEM"
              "              ");
    EXPECT_EQ(screen.row(7).substr(0, 36), "DIAGNOS .ZEM      E       .ZEM      ");
    const std::string freeLine = screen.row(8);
    EXPECT_EQ(freeLine[0], ' ');
    EXPECT_NE(freeLine.find(" Bytes free"), std::string::npos) << freeLine;
    EXPECT_EQ(screen.text(20, 1, 16), rule.substr(0, 16));
    EXPECT_EQ(screen.text(20, 17, 47), " Do Not enter the .ZEM extension for the file! ");
    EXPECT_EQ(screen.cell(20, 17).attribute, attributeFor(kLightCyan + kBlinking, kBlack));
    EXPECT_EQ(screen.text(21, 18, 46), "Enter file to read or press [ENTER] to return.");
    EXPECT_EQ(screen.cell(21, 18).attribute, attributeFor(kLightGrey, kBlack));
}

TEST_F(DataFileDialogue, EmptyDirectoryListsNothingButTheDriveAndFreeSpace) {
    host.type("{Enter}");
    run('s');
    const std::vector<ScreenSnapshot> prompts = namePrompts();
    ASSERT_EQ(prompts.size(), 1U);
    const ScreenSnapshot& screen = prompts.front();
    EXPECT_EQ(screen.text(5, 1, 3), "C:\\");
    EXPECT_EQ(screen.text(6, 1, 1), " ");
    EXPECT_NE(screen.row(6).find(" Bytes free"), std::string::npos) << screen.row(6);
    EXPECT_EQ(screen.text(21, 18, 50), "Enter file to write to or press [ENTER] to return.");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(DataFileDialogue, LoadsAFileNamedInAnyCase) {
    writeHostFile(dir.path() / "diagnos.zem", dataFileLine(sampleRecord()));
    record.windowText = "kept";
    host.type("DiAgNoS{Enter}");
    run('l');
    EXPECT_EQ(name, "DiAgNoS");
    EXPECT_EQ(dataFileLine(record), dataFileLine(sampleRecord()));
    EXPECT_EQ(record.windowText, "kept");
}

TEST_F(DataFileDialogue, NameLengthRule) {
    // Nine characters: the message in red on row 23 and a fresh dialogue; eight are taken.
    host.type("ABCDEFGHI{Enter} ABCDEFGH{Enter}");
    record = sampleRecord();
    run('S');
    EXPECT_EQ(name, "ABCDEFGH");
    EXPECT_EQ(readHostFile(dir.path() / "abcdefgh.zem"), dataFileLine(sampleRecord()));
    ASSERT_EQ(messages().size(), 1U);
    const std::string message =
        "  File name must be eight characters or less, please re-enter name.  ";
    EXPECT_EQ(messages().front().text(23, 5, static_cast<int>(message.size())), message);
    EXPECT_EQ(messages().front().cell(23, 5).attribute, attributeFor(kRed, kBlack));
    EXPECT_EQ(namePrompts().size(), 2U);
}

TEST_F(DataFileDialogue, MissingFileReportsFileNotFoundAndStartsAgain) {
    host.type("NOSUCH{Enter} {Enter}");
    record = sampleRecord();
    run('l');
    EXPECT_EQ(name, "");
    EXPECT_EQ(dataFileLine(record), dataFileLine(sampleRecord()));
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_NE(messages().front().at(places::messageRow).find("<<<< FILE NOT FOUND >>>>"),
              std::string::npos);
    EXPECT_EQ(namePrompts().size(), 2U);
}

TEST_F(DataFileDialogue, DamagedFileIsReportedAndTheRecordStaysAsItWas) {
    std::string line = dataFileLine(sampleRecord());
    line.resize(line.rfind(','));  // one field short
    writeHostFile(dir.path() / "broken.zem", line + "\r\n");
    fs::create_directory(dir.path() / "folder.zem");
    record = sampleRecord();
    record.companyName = "in memory";
    const std::string before = dataFileLine(record);
    host.type("broken{Enter} folder{Enter} {Enter}");
    run('l');
    EXPECT_EQ(dataFileLine(record), before);
    const std::vector<ScreenSnapshot> shown = messages();
    ASSERT_EQ(shown.size(), 2U);
    const std::string badData = " <<<< BAD DATA FILE >>>> Check file name and reenter name. ";
    EXPECT_EQ(shown[0].text(23, 10, static_cast<int>(badData.size())), badData);
    EXPECT_EQ(shown[0].cell(23, 10).attribute, attributeFor(kYellow, kBlack));
    EXPECT_EQ(shown[0].cell(24, 27).attribute, attributeFor(kLightCyan, kBlack));
    const std::string denied = " <<<< ACCESS DENIED >>>> Check file name and reenter name. ";
    EXPECT_EQ(shown[1].text(23, 10, static_cast<int>(denied.size())), denied);
    EXPECT_EQ(namePrompts().size(), 3U);
    EXPECT_EQ(lastErrorNumber(), 0);  // the dialogue dealt with both itself
}

TEST_F(DataFileDialogue, OverwriteQuestionWaitsForCOrA) {
    writeHostFile(dir.path() / "DIAGNOS.ZEM", "old");
    record = sampleRecord();
    // Abort: nothing is written and the dialogue starts again.
    host.type("diagnos{Enter}{Esc}{Enter}xa{Enter}");
    run('s');
    EXPECT_EQ(readHostFile(dir.path() / "DIAGNOS.ZEM"), "old");
    EXPECT_EQ(namePrompts().size(), 2U);
    std::size_t questions = 0;
    for (const ScreenSnapshot& shot : host.keyWaits) {
        if (shot.text(23, 2, 27) == " << FILE ALREADY EXISTS >> ") ++questions;
    }
    EXPECT_EQ(questions, 4U);  // Esc, Enter and x changed nothing

    // Continue: the file is replaced, in the case it had.
    host.keyWaits.clear();
    host.type("Diagnos{Enter}c");
    run('s');
    EXPECT_EQ(readHostFile(dir.path() / "DIAGNOS.ZEM"), dataFileLine(sampleRecord()));
    EXPECT_FALSE(fs::exists(dir.path() / "diagnos.zem"));
}

TEST_F(DataFileDialogue, AFileFoundOnlyOnThePathIsAskedAboutToo) {
    TempDir elsewhere;
    writeHostFile(elsewhere.path() / "Jones.zem", "elsewhere");
    const test::EnvironmentVariable path("PATH", "/no/such/dir::" + elsewhere.path().string());
    record = sampleRecord();
    host.type("JONES{Enter}C");
    run('s');
    EXPECT_EQ(host.keyWaits.back().text(23, 2, 27), " << FILE ALREADY EXISTS >> ");
    EXPECT_EQ(readHostFile(dir.path() / "jones.zem"), dataFileLine(sampleRecord()));
    EXPECT_EQ(readHostFile(elsewhere.path() / "Jones.zem"), "elsewhere");
}

TEST_F(DataFileDialogue, AFailedSaveKeepsTheOldFileAndStartsAgain) {
    writeHostFile(dir.path() / "diagnos.zem", "old contents");
    files.setRoom(50);  // the disk fills up part way through the line
    record = sampleRecord();
    host.type("DIAGNOS{Enter}C {Enter}");
    run('s');
    EXPECT_EQ(name, "");
    EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    // The message has row 23 to itself: nothing of the question is left around it.
    ASSERT_EQ(messages().size(), 1U);
    const std::string diskFull = " <<<< DISK FULL >>>> Replace diskette and reenter name to save. ";
    std::string row23 = std::string(7, ' ') + diskFull;
    row23.resize(80, ' ');
    EXPECT_EQ(messages().front().at(places::messageRow), row23);
    EXPECT_EQ(lastErrorNumber(), kErrorDiskFull);
}

// The disk failing under a load or a save: the handler's message (or the dialogue's own for a
// refusal), the dialogue again, and the file on the disk as it was.
TEST_F(DataFileDialogue, DiskFaultsShowTheirMessageAndTheDialogueStartsAgain) {
    using host::FileCall;
    struct Case {
        char mode;
        FileCall call;
        int error;
        const char* message;
        int handled;  // the number the error handler saw; 0 when the dialogue dealt with it
    };
    for (const Case& c : {
             Case{'l', FileCall::kRead, kErrorDiskMedia, " <<<< DISK MEDIA ERROR >>>> ",
                  kErrorDiskMedia},
             Case{'l', FileCall::kOpen, kErrorDiskNotReady, " <<<< DISK NOT READY >>>> ",
                  kErrorDiskNotReady},
             Case{'l', FileCall::kOpen, kErrorPermissionDenied, " <<<< ACCESS DENIED >>>> ", 0},
             Case{'s', FileCall::kCreate, kErrorPermissionDenied, " <<<< ACCESS DENIED >>>> ", 0},
             Case{'s', FileCall::kFlush, kErrorDiskMedia, " <<<< DISK MEDIA ERROR >>>> ",
                  kErrorDiskMedia},
             Case{'s', FileCall::kCreate, kErrorDiskNotReady, " <<<< DISK NOT READY >>>> ",
                  kErrorDiskNotReady},
         }) {
        SCOPED_TRACE(std::string(1, c.mode) + " " + c.message);
        writeHostFile(dir.path() / "diagnos.zem", dataFileLine(sampleRecord()));
        files.clearFaults();
        files.fail({c.call, "DIAGNOS.ZEM", c.error});
        session.errorHandler = console::ErrorHandlerState{};
        host.keyWaits.clear();
        record = AnalysisRecord{};
        host.type("diagnos{Enter}");
        if (c.mode == 's') host.type("C");
        host.type(" {Enter}");
        run(c.mode);
        EXPECT_EQ(name, "");
        ASSERT_EQ(messages().size(), 1U);
        EXPECT_NE(messages().front().at(places::messageRow).find(c.message), std::string::npos)
            << messages().front().at(places::messageRow);
        EXPECT_EQ(namePrompts().size(), 2U);
        EXPECT_EQ(lastErrorNumber(), c.handled);
        EXPECT_EQ(dataFileLine(record), dataFileLine(AnalysisRecord{}));
        EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), dataFileLine(sampleRecord()));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

TEST_F(DataFileDialogue, AnAnalysisWhoseLoadsOverflowedSavesAndLoadsBack) {
    record = sampleRecord();
    record.perimeter = 9E37F;
    record.wallHeight = 9E37F;
    record.wallFactor = .07F;
    record.winterOutsideTemp = 10;
    record.winterInsideTemp = 72;
    (void)calculateLoads(record);
    ASSERT_TRUE(std::isinf(record.heatingLoad));
    ASSERT_TRUE(std::isinf(record.coolingLoad));
    host.type("HUGE{Enter}");
    run('s');
    const AnalysisRecord saved = record;
    record = AnalysisRecord{};
    host.type("huge{Enter}");
    run('l');
    EXPECT_EQ(name, "huge");
    EXPECT_EQ(dataFileLine(record), dataFileLine(saved));
    EXPECT_TRUE(messages().empty());
}

// Rows 20 to 22 as the name prompt draws them, on otherwise blank rows.
void expectCleanPromptRows(const ScreenSnapshot& screen, std::string_view prompt) {
    const std::string rule(80, static_cast<char>(0xCD));
    const std::string reminder = " Do Not enter the .ZEM extension for the file! ";
    std::string row21 = std::string(17, ' ') + std::string(prompt);
    row21.resize(80, ' ');
    EXPECT_EQ(screen.rows(20, 22),
              (std::vector<std::string>{rule.substr(0, 16) + reminder + rule.substr(0, 17), row21,
                                        std::string(80, ' ')}));
}

TEST_F(DataFileDialogue, ALongListingGoesAPageAtATimeAboveTheNamePrompt) {
    struct Case {
        int files;
        std::size_t pages;  // the listing, four names a row, between its drive and free rows
    };
    const Case cases[] = {{52, 1}, {53, 2}, {100, 2}, {240, 5}};
    for (const Case& c : cases) {
        TempDir many;
        for (int i = 0; i < c.files; ++i) {
            writeHostFile(many.path() / ("job" + std::to_string(1000 + i) + ".zem"),
                          dataFileLine(sampleRecord()));
        }
        files.workIn(many.path().string());
        host.keyWaits.clear();
        for (std::size_t page = 1; page < c.pages; ++page) host.type(" ");
        host.type("JOB1042{Enter}");
        record = AnalysisRecord{};
        run('l');
        EXPECT_EQ(name, "JOB1042") << c.files;
        EXPECT_EQ(dataFileLine(record), dataFileLine(sampleRecord())) << c.files;

        // Each page but the last waits under a short line on row 21, rows 20 and 22 blank.
        const std::vector<ScreenSnapshot> prompts = namePrompts();
        ASSERT_FALSE(prompts.empty());
        const std::vector<ScreenSnapshot> pages(host.keyWaits.begin(),
                                                host.keyWaits.begin() + (c.pages - 1));
        std::string shown;
        for (const ScreenSnapshot& screen : pages) {
            EXPECT_NE(screen.row(21).find("-- More -- press any key"), std::string::npos);
            EXPECT_EQ(screen.row(20), std::string(80, ' ')) << c.files;
            EXPECT_EQ(screen.row(22), std::string(80, ' ')) << c.files;
            for (int row = 5; row <= 19; ++row) shown += screen.row(row) + "\n";
        }
        const ScreenSnapshot& last = prompts.front();
        EXPECT_EQ(last.row(21).find("-- More --"), std::string::npos) << c.files;
        expectCleanPromptRows(last, "Enter file to read or press [ENTER] to return.");
        for (int row = 5; row <= 19; ++row) shown += last.row(row) + "\n";
        // Every name was on some page, in order, and the free space closes the last page.
        std::size_t at = 0;
        for (int i = 0; i < c.files; ++i) {
            const std::string entry = "JOB" + std::to_string(1000 + i) + " .ZEM";
            at = shown.find(entry, at);
            ASSERT_NE(at, std::string::npos) << c.files << ": " << entry;
        }
        EXPECT_NE(shown.find(" Bytes free", at), std::string::npos) << c.files;
    }
}

// The working directory removed while the program runs: the listing says the drive is not
// ready, and a name, to load or to save, gets the DISK NOT READY message; no other place is
// read or written in its stead.
TEST_F(DataFileDialogue, ARemovedWorkingDirectoryIsADriveThatIsNotReady) {
    const fs::path previous = fs::current_path();
    const fs::path work = dir.path() / "work";
    fs::create_directory(work);
    fs::current_path(work);
    fs::remove(work);
    const std::string newName = "zg" + std::to_string(::getpid() % 100000);
    record = sampleRecord();
    files.workIn({});  // the process's own directory
    host.type(newName + "{Enter}").type(" {Enter}");
    run('s');
    host.type("diagnos{Enter} {Enter}");
    run('l');
    fs::current_path(previous);

    EXPECT_FALSE(fs::exists(fs::path("/") / (newName + ".zem")));
    EXPECT_TRUE(fs::is_empty(dir.path()));
    const std::vector<ScreenSnapshot> shown = messages();
    ASSERT_EQ(shown.size(), 2U);
    for (const ScreenSnapshot& screen : shown) {
        EXPECT_NE(screen.at(places::messageRow).find("<<<< DISK NOT READY >>>>"),
                  std::string::npos);
        EXPECT_EQ(screen.row(5).substr(0, 3), "C: ");
        EXPECT_EQ(screen.row(6).substr(0, 26), " <<<< DISK NOT READY >>>> ");
        EXPECT_EQ(screen.row(7), std::string(80, ' '));
    }
    EXPECT_EQ(lastErrorNumber(), kErrorDiskNotReady);
}

}  // namespace
}  // namespace zem::calc

namespace zem::calc {
namespace {

// The dialogue writing another kind of file: its own listing and texts, centred; the contents
// made for the name typed and written whole; contents that cannot be made written nowhere.
TEST_F(DataFileDialogue, AnOutputFileListsItsKindAndIsWrittenForTheNameTyped) {
    const OutputFileDialogue screen{".pdf", "The reports.", "Name the report.",
                                    " Not the extension! ", " <<<< NOT MADE >>>> "};
    writeHostFile(dir.path() / "old.pdf", "old");
    writeHostFile(dir.path() / "data.zem", "data");
    std::vector<std::string> asked;
    const FileContents contents = [&](const std::string& typed) -> std::optional<std::string> {
        asked.push_back(typed);
        if (typed == "broken") return std::nullopt;
        return "bytes for " + typed;
    };
    const auto runOutput = [&] {
        armErrorHandler();
        runStep([&] { outputFileDialogue(screen, name, contents); });
    };

    host.type("Rep1\r");
    runOutput();
    EXPECT_EQ(name, "Rep1");
    EXPECT_EQ(readHostFile(dir.path() / "rep1.pdf"), "bytes for Rep1");
    const ScreenSnapshot prompt = namePrompts().front();
    EXPECT_EQ(prompt.text(3, 34, 12), "The reports.");
    EXPECT_EQ(prompt.text(5, 1, 3), "C:\\");
    EXPECT_EQ(prompt.row(6).substr(0, 18), "OLD     .PDF      ");
    EXPECT_EQ(prompt.row(6).find("DATA"), std::string::npos);
    EXPECT_EQ(prompt.text(20, 30, 20), " Not the extension! ");
    EXPECT_EQ(prompt.text(21, 32, 16), "Name the report.");

    host.keyWaits.clear();
    host.type("broken\r").type(" ");
    runOutput();
    EXPECT_EQ(name, "");
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages().front().text(23, 30, 20), " <<<< NOT MADE >>>> ");
    EXPECT_EQ(asked, (std::vector<std::string>{"Rep1", "broken"}));
    EXPECT_EQ(test::namesIn(dir.path()),
              (std::vector<std::string>{"data.zem", "old.pdf", "rep1.pdf"}));
}

}  // namespace
}  // namespace zem::calc
