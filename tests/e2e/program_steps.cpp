// A user's steps through the staged programs.
#include "tests/e2e/program_steps.h"

#include <gtest/gtest.h>
#include <termios.h>

#include "tests/support/screen_places.h"

namespace zem::e2e {

SessionOptions stagedProgram(std::string_view name) {
    SessionOptions options;
    options.program = std::string(ZEM_STAGE_DIR) + "/" + std::string(name);
    options.workingDirectory = ZEM_STAGE_DIR;
    return options;
}

void reachOpeningPrompt(PtySession& session) {
    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    session.type("{Enter}");
    ASSERT_TRUE(session.waitForText("DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT?"))
        << session.screenText();
}

void reachMainMenu(PtySession& session) {
    ASSERT_TRUE(session.waitForText("Press any key to continue....", 16000ms))
        << session.screenText();
    EXPECT_EQ(session.at(test::places::launcherStatusName),
              "ZEM Analysis Utilities ver. 2.0.0sw     ")
        << session.rowText(25);
    session.type(" ");
    ASSERT_TRUE(session.waitForText("ZEM Main Menu")) << session.screenText();
    session.type(" ");
    ASSERT_TRUE(session.waitForText("[B]oot the main ZEM program")) << session.screenText();
    EXPECT_TRUE(session.waitForText("Make your selection")) << session.screenText();
}

void expectTerminalRestored(const PtySession& session) {
    EXPECT_FALSE(session.alternateScreen());
    const termios modes = session.terminalModes();
    EXPECT_NE(modes.c_lflag & ECHO, 0U);
    EXPECT_NE(modes.c_lflag & ICANON, 0U);
}

void expectExitWith(PtySession& session, int status, std::chrono::milliseconds timeout) {
    const auto ended = session.waitForExit(timeout);
    ASSERT_TRUE(ended.has_value()) << session.screenText();
    EXPECT_TRUE(ended->exited);
    EXPECT_EQ(ended->status, status);
    expectTerminalRestored(session);
}

void expectKilledBy(PtySession& session, int signalNumber, std::chrono::milliseconds timeout) {
    const auto ended = session.waitForExit(timeout);
    ASSERT_TRUE(ended.has_value()) << session.screenText();
    EXPECT_FALSE(ended->exited);
    EXPECT_EQ(ended->signal, signalNumber);
    expectTerminalRestored(session);
}

}  // namespace zem::e2e
