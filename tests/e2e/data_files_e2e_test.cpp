// The data-file dialogue of zemcalc in a real terminal: a listing longer than a screen goes a
// page at a time above the name prompt, and a working directory removed under the running
// program makes its drive not ready instead of leading anywhere else.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/e2e/pty_session.h"

namespace zem::e2e {
namespace {

namespace fs = std::filesystem;

// A working directory of its own with the program and its screens, removed afterwards.
class WorkDirectory {
public:
    WorkDirectory() {
        std::string pattern = (fs::temp_directory_path() / "zem-e2e-XXXXXX").string();
        outer_ = ::mkdtemp(pattern.data());
        path_ = outer_ / "work";
        fs::create_directory(path_);
        for (const char* file : {"zemcalc", "zemscrns.slb", "zemhlp.slb"}) {
            fs::create_symlink(fs::path(ZEM_STAGE_DIR) / file, path_ / file);
        }
    }
    ~WorkDirectory() { fs::remove_all(outer_); }
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }
    [[nodiscard]] const fs::path& outer() const { return outer_; }

    [[nodiscard]] SessionOptions zemcalc() const {
        SessionOptions options;
        options.program = (path_ / "zemcalc").string();
        options.workingDirectory = path_.string();
        return options;
    }

private:
    fs::path outer_;
    fs::path path_;
};

void reachOpeningPrompt(PtySession& session) {
    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    session.send("\r");
    ASSERT_TRUE(session.waitForText("DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT?"))
        << session.screenText();
}

// Sends keys one at a time, giving the program a moment for each, as a user types.
void typeKeys(PtySession& session, std::string_view keys) {
    for (const char key : keys) {
        session.send(std::string(1, key));
        session.pump(40ms);
    }
}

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
    typeKeys(session, "L");
    ASSERT_TRUE(session.waitForText("-- More -- press any key")) << session.screenText();
    EXPECT_EQ(session.rowText(20), blankRow()) << session.screenText();
    EXPECT_EQ(session.rowText(22), blankRow()) << session.screenText();
    EXPECT_EQ(session.rowText(19).substr(0, 18), "JOB152  .ZEM      ") << session.screenText();

    typeKeys(session, " ");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    EXPECT_EQ(session.rowText(5).substr(0, 18), "JOB156  .ZEM      ") << session.screenText();
    EXPECT_NE(session.rowText(16).find("Bytes free"), std::string::npos) << session.screenText();
    std::string prompt = std::string(17, ' ') + "Enter file to read or press [ENTER] to return.";
    prompt.resize(80, ' ');
    EXPECT_EQ(session.rowText(21), prompt);
    const auto rule = [](int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += "═";
        return text;
    };
    EXPECT_EQ(session.rowText(20),
              rule(16) + " Do Not enter the .ZEM extension for the file! " + rule(17));
    EXPECT_EQ(session.rowText(22), blankRow());

    typeKeys(session, "job150");
    EXPECT_EQ(session.rowText(22), std::string(36, ' ') + "JOB150" + std::string(38, ' '));
    typeKeys(session, "\r\r\r\r");
    ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
    EXPECT_TRUE(session.waitForText("59,438 BTU's")) << session.screenText();
}

TEST(DataFilesTerminal, ARemovedWorkingDirectoryIsADriveThatIsNotReady) {
    WorkDirectory work;
    PtySession session(work.zemcalc());
    reachOpeningPrompt(session);
    fs::remove_all(work.path());
    typeKeys(session, "L");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    EXPECT_EQ(session.rowText(5), "C:" + std::string(78, ' ')) << session.screenText();
    EXPECT_EQ(session.rowText(6).substr(0, 26), " <<<< DISK NOT READY >>>> ")
        << session.screenText();
    EXPECT_EQ(session.rowText(7), blankRow()) << session.screenText();

    typeKeys(session, "diagnos\r");
    ASSERT_TRUE(session.waitForText("<<<< DISK NOT READY >>>> Close drive door"))
        << session.screenText();
    typeKeys(session, " ");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    EXPECT_EQ(fs::directory_iterator(work.outer()), fs::directory_iterator());
}

}  // namespace
}  // namespace zem::e2e
