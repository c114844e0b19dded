// A user's steps through the staged programs.
#include "tests/e2e/program_steps.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <optional>

#include "tests/support/screen_places.h"

namespace zem::e2e {

// The staged set is both where the program lives and its working directory. The other options keep
// their defaults, such as the 80 x 25 size.
SessionOptions stagedProgram(std::string_view name) {
    SessionOptions options;
    options.program = std::string(ZEM_STAGE_DIR) + "/" + std::string(name);
    options.workingDirectory = ZEM_STAGE_DIR;
    return options;
}

void reachOpeningPrompt(PtySession& session) {
    // The banner gets 8 seconds. The opening question then gets the default wait.
    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    session.type("{Enter}");
    ASSERT_TRUE(session.waitForText("DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT?"))
        << session.screenText();
}

// The exit question is recognised by its red background (PC colour 4) at row 12, column 2, not by
// text. Y is typed only once that question is up.
void leaveAnalysis(PtySession& session, std::string_view key, bool toLauncher) {
    session.type(key);
    // The exit question clears the work area to dark grey on red.
    ASSERT_TRUE(session.waitUntil([&] { return session.cell(12, 2).background == 4; }))
        << session.screenText();
    session.type("Y");
    // The pause lets the program take the first Y on its own before the second answer arrives.
    session.pump(300ms);
    session.type(toLauncher ? "Y" : "N");
    ASSERT_TRUE(session.waitForText(toLauncher ? "MAIN MENU PROGRAM NOW BOOTING!!"
                                               : "DOS SYSTEM NOW BOOTING!!"))
        << session.screenText();
}

// The title gets 16 seconds. The status name is compared as a 40-column field, trailing spaces
// included, and a mismatch is reported with all of row 25.
void reachMainMenu(PtySession& session) {
    ASSERT_TRUE(session.waitForText("Press any key to continue....", 16000ms))
        << session.screenText();
    EXPECT_EQ(session.at(test::places::launcherStatusName),
              "ZEM Analysis Utilities ver. 2.0.0sw     ")
        << session.rowText(25);
    session.type(" ");
    ASSERT_TRUE(session.waitForText("ZEM Main Menu")) << session.screenText();
    // A second key is needed before the menu's items appear.
    session.type(" ");
    ASSERT_TRUE(session.waitForText("[B]oot the main ZEM program")) << session.screenText();
    EXPECT_TRUE(session.waitForText("Make your selection")) << session.screenText();
}

// The modes are read from the session's own slave descriptor. They are the same terminal settings
// the program changed and should have put back.
void expectTerminalRestored(const PtySession& session) {
    EXPECT_FALSE(session.alternateScreen());
    const termios modes = session.terminalModes();
    EXPECT_NE(modes.c_lflag & ECHO, 0U);
    EXPECT_NE(modes.c_lflag & ICANON, 0U);
}

namespace {

// How the program ended, within the time; whatever ended it, the terminal must be restored.
std::optional<ProgramExit> endOf(PtySession& session, std::chrono::milliseconds timeout) {
    // A timeout is recorded as a test failure and returns nullopt, so the callers skip checks that
    // have no exit to look at.
    const std::optional<ProgramExit> ended = session.waitForExit(timeout);
    EXPECT_TRUE(ended.has_value()) << "still running:\n" << session.screenText();
    if (ended) expectTerminalRestored(session);
    return ended;
}

}  // namespace

void expectExitWith(PtySession& session, int status, std::chrono::milliseconds timeout) {
    if (const auto ended = endOf(session, timeout)) {
        EXPECT_TRUE(ended->exited);
        EXPECT_EQ(ended->status, status);
    }
}

void expectKilledBy(PtySession& session, int signalNumber, std::chrono::milliseconds timeout) {
    if (const auto ended = endOf(session, timeout)) {
        EXPECT_FALSE(ended->exited);
        EXPECT_EQ(ended->signal, signalNumber);
    }
}

}  // namespace zem::e2e
