// The data-file dialogue of zemcalc in a real terminal: a listing longer than a screen goes a
// page at a time above the name prompt, and a working directory removed under the running
// program makes its drive not ready instead of leading anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"
#include "tests/support/host_files.h"

namespace zem::e2e {
namespace {

namespace fs = std::filesystem;

// A working directory of its own with the program and its screens, removed afterwards; it sits
// in a directory of its own, so that a test can remove it under the running program.
class WorkDirectory {
public:
    WorkDirectory() : path_(outer_.path() / "work") {
        fs::create_directory(path_);
        test::linkStagedFiles(path_, {"zemcalc", "zemscrns.slb", "zemhlp.slb"});
    }
    [[nodiscard]] const fs::path& path() const { return path_; }
    [[nodiscard]] const fs::path& outer() const { return outer_.path(); }

    [[nodiscard]] SessionOptions zemcalc() const {
        SessionOptions options;
        options.program = (path_ / "zemcalc").string();
        options.workingDirectory = path_.string();
        return options;
    }

private:
    test::TempDir outer_;
    fs::path path_;
};

std::string blankRow() {
    return std::string(80, ' ');
}

TEST(DataFilesTerminal, AHundredFilesGoAPageAtATimeAndANameStillLoads) {
    WorkDirectory work;
    const fs::path sample = fs::path(ZEM_SOURCE_DIR) / "assets" / "samples" / "diagnos.zem";
    for (int i = 0; i < 100; ++i) {
        fs::copy_file(sample, work.path() / ("job" + std::to_string(100 + i) + ".zem"));
    }
    PtySession session(work.zemcalc());
    reachOpeningPrompt(session);
    session.typeKeyByKey("L");
    ASSERT_TRUE(session.waitForText("-- More -- press any key")) << session.screenText();
    EXPECT_EQ(session.rowText(20), blankRow()) << session.screenText();
    EXPECT_EQ(session.rowText(22), blankRow()) << session.screenText();
    EXPECT_EQ(session.rowText(19).substr(0, 18), "JOB152  .ZEM      ") << session.screenText();

    session.typeKeyByKey(" ");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    EXPECT_EQ(session.rowText(5).substr(0, 18), "JOB156  .ZEM      ") << session.screenText();
    EXPECT_NE(session.rowText(16).find("Bytes free"), std::string::npos) << session.screenText();
    // The foot of the dialogue: the rule with its note, the prompt, and the row the name is typed
    // on, still blank.
    std::string prompt = std::string(17, ' ') + "Enter file to read or press [ENTER] to return.";
    prompt.resize(80, ' ');
    const auto rule = [](int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += "═";
        return text;
    };
    EXPECT_EQ(session.rowTexts(20, 22),
              (std::vector<std::string>{
                  rule(16) + " Do Not enter the .ZEM extension for the file! " + rule(17), prompt,
                  blankRow()}));

    session.typeKeyByKey("job150");
    EXPECT_EQ(session.rowText(22), std::string(36, ' ') + "JOB150" + std::string(38, ' '));
    session.typeKeyByKey("{Enter}{Enter}{Enter}{Enter}");
    ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
    EXPECT_TRUE(session.waitForText("59,438 BTU's")) << session.screenText();
}

TEST(DataFilesTerminal, ARemovedWorkingDirectoryIsADriveThatIsNotReady) {
    WorkDirectory work;
    PtySession session(work.zemcalc());
    reachOpeningPrompt(session);
    fs::remove_all(work.path());
    session.typeKeyByKey("L");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    EXPECT_EQ(session.rowText(5), "C:" + std::string(78, ' ')) << session.screenText();
    EXPECT_EQ(session.rowText(6).substr(0, 26), " <<<< DISK NOT READY >>>> ")
        << session.screenText();
    EXPECT_EQ(session.rowText(7), blankRow()) << session.screenText();

    session.typeKeyByKey("diagnos{Enter}");
    ASSERT_TRUE(session.waitForText("<<<< DISK NOT READY >>>> Close drive door"))
        << session.screenText();
    session.typeKeyByKey(" ");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    EXPECT_EQ(fs::directory_iterator(work.outer()), fs::directory_iterator());
}

}  // namespace
}  // namespace zem::e2e
