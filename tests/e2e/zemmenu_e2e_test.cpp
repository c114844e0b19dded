// The launcher as a user meets it through the start script, in a pseudo-terminal: title and
// banner, the credits and disclaimer, the main menu; booting the analysis program, leaving with
// the terminal given back, and copying the install set onto another drive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"
#include "tests/support/host_files.h"
#include "tests/support/screen_places.h"

namespace zem::e2e {
namespace {

namespace fs = std::filesystem;
namespace places = test::places;

// Because the working directory is "/", the script cannot count on being started from its own
// directory.
SessionOptions startScript() {
    SessionOptions options = stagedProgram("zem");
    options.workingDirectory = "/";  // the script finds its own directory
    return options;
}

TEST(ZemmenuTerminal, StartScriptLeadsToTheMainMenu) {
    PtySession session(startScript());
    reachMainMenu(session);
    EXPECT_EQ(session.at(places::launcherSelectionPrompt), " Make your selection.... ")
        << session.screenText();
    // On the main menu, the cell at row 6, column 24 must blink, and the next cell holds "B" on
    // background 1.
    EXPECT_TRUE(session.cell(6, 24).blink);
    EXPECT_EQ(session.cell(6, 25).background, 1);
    EXPECT_EQ(session.cell(6, 25).text, "B");
}

TEST(ZemmenuTerminal, BootBringsUpTheAnalysisProgram) {
    PtySession session(startScript());
    reachMainMenu(session);
    session.type("B");
    EXPECT_TRUE(session.waitForText("ZEM ANALYSIS,  Version 2.0.0sw", 4000ms))
        << session.screenText();
}

TEST(ZemmenuTerminal, ExitEndsWithStatusZeroAndTheTerminalRestored) {
    PtySession session(startScript());
    reachMainMenu(session);
    session.type("e");
    ASSERT_TRUE(session.waitForText("PROGRAM NOW EXITING TO DOS!!", 2000ms));
    expectExitWith(session, 0, 6000ms);
}

TEST(ZemmenuTerminal, DuplicateCopiesTheSetToDriveBWithDatesAndTimes) {
    const test::TempDir directory;
    const fs::path& driveB = directory.path();
    {
        // The session gets a clean environment: the drive is mapped on the command line.
        SessionOptions options = startScript();
        // The original program becomes the argument after the assignment, so env sets the drive
        // mapping and then runs the script. This line must read options.program before the next
        // line replaces it.
        options.arguments = {"ZEM_DRIVE_B=" + driveB.string(), options.program};
        options.program = "/usr/bin/env";
        PtySession session(options);
        reachMainMenu(session);
        // Types the given keys, then requires the prompt that should come next before the
        // following answer is typed.
        const auto answer = [&](std::string_view keys, std::string_view then) {
            session.type(keys);
            ASSERT_TRUE(session.waitForText(then)) << session.screenText();
        };
        answer("D", "send the files from.");
        answer("C{Enter}", "drive [C] is this correct?");
        answer("Y", "send the files to.");
        answer("B{Enter}", "drive [B] is this correct?");
        answer("Y", "Path specification section");
        answer("zem{Enter}", "path [\\zem] is this correct?");
        answer("y", "Make sure destination and source diskettes");
        answer(" ", "created/checked on drive B:.");
        answer(" ", "10 of 10 files copied to B:\\zem.");
        session.type(" ");
        // The main menu is back when row 7 shows the "[D]uplicate" entry again.
        ASSERT_TRUE(session.waitUntil([&] {
            return session.rowText(7).find("[D]uplicate") != std::string::npos;
        })) << session.screenText();
        session.type("E");
        expectExitWith(session, 0, 6000ms);
    }

    // These are the ten files counted in "10 of 10 files copied".
    const std::vector<std::string> expected = {
        "zem",         "zemcalc",      "zemmenu",      "zemttleg.ttl", "zemttlcg.ttl",
        "diagnos.zem", "diagnosc.zem", "zemscrns.slb", "zemhlp.slb",   "read.me"};
    for (const std::string& name : expected) {
        const fs::path original = fs::path(ZEM_STAGE_DIR) / name;
        const fs::path copy = driveB / "zem" / name;
        ASSERT_TRUE(fs::exists(copy)) << name;
        EXPECT_EQ(fs::file_size(copy), fs::file_size(original)) << name;
        struct stat from {};
        struct stat to {};
        ASSERT_EQ(::stat(original.c_str(), &from), 0);
        ASSERT_EQ(::stat(copy.c_str(), &to), 0);
        // The copy keeps the original's modification time with its lowest bit cleared, so 1001
        // becomes 1000 while 1000 stays 1000.
        EXPECT_EQ(to.st_mtime, from.st_mtime & ~static_cast<time_t>(1)) << name;
        // Only the nine permission bits are compared.
        EXPECT_EQ(to.st_mode & 0777, from.st_mode & 0777) << name;
    }
}

}  // namespace
}  // namespace zem::e2e
