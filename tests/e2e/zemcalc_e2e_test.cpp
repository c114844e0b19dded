// zemcalc as a user meets it, in a pseudo-terminal: the banner, the status line and its clock,
// the opening screen and prompt, a lone Esc, leaving through the exit questions with the
// terminal given back, and a typed date that does not depend on how fast its keys arrive.
#include <gtest/gtest.h>

#include <termios.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/e2e/pty_session.h"

namespace zem::e2e {
namespace {

SessionOptions zemcalc() {
    SessionOptions options;
    options.program = std::string(ZEM_STAGE_DIR) + "/zemcalc";
    options.workingDirectory = ZEM_STAGE_DIR;
    return options;
}

void expectRestored(PtySession& session) {
    EXPECT_FALSE(session.alternateScreen());
    const termios modes = session.terminalModes();
    EXPECT_NE(modes.c_lflag & ECHO, 0U);
    EXPECT_NE(modes.c_lflag & ICANON, 0U);
}

// The text of `length` cells from (row, col), as UTF-8.
std::string textAt(const PtySession& session, int row, int col, int length) {
    std::string text;
    for (int c = col; c < col + length; ++c) {
        const std::string cell = session.cell(row, c).text;
        text += cell.empty() ? " " : cell;
    }
    return text;
}

// Waits through the banner to the opening prompt.
void reachOpeningPrompt(PtySession& session) {
    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    session.send("\r");
    ASSERT_TRUE(session.waitForText("DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT?"))
        << session.screenText();
}

TEST(ZemcalcTerminal, BannerThenStatusLineWithARunningClock) {
    PtySession session(zemcalc());
    ASSERT_TRUE(session.waitForText("ZEM ANALYSIS,  Version 2.0.0sw", 3000ms));
    EXPECT_EQ(textAt(session, 11, 34, 12), "ZEM ANALYSIS");
    EXPECT_EQ(session.cell(10, 20).text, "┌");
    EXPECT_EQ(session.cell(10, 20).foreground, 14);
    EXPECT_EQ(session.cell(10, 20).background, 1);

    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    EXPECT_EQ(textAt(session, 25, 27, 26), "ZEM Analysis  ver. 2.0.0sw");
    EXPECT_EQ(session.cell(25, 27).foreground, 0);
    EXPECT_EQ(session.cell(25, 27).background, 7);
    const std::string clock = textAt(session, 25, 7, 11);
    EXPECT_TRUE(clock.ends_with(" am") || clock.ends_with(" pm")) << clock;
    EXPECT_TRUE(session.waitUntil([&] { return textAt(session, 25, 7, 11) != clock; }, 3000ms))
        << "the clock did not advance from " << clock;
    EXPECT_EQ(textAt(session, 1, 23, 13), " ZEM ANALYSIS");
}

TEST(ZemcalcTerminal, LoneEscAtTheOpeningPromptOpensTheExitQuestion) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    session.send("\x1b");
    // The exit question clears the work area to dark grey on red.
    EXPECT_TRUE(session.waitUntil([&] { return session.cell(12, 2).background == 4; }, 1000ms))
        << session.screenText();
}

TEST(ZemcalcTerminal, QuitToTheShellRestoresTheTerminal) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    session.send("Q");
    ASSERT_TRUE(session.waitUntil([&] { return session.cell(12, 2).background == 4; }));
    session.send("Y");
    session.pump(300ms);
    session.send("N");
    ASSERT_TRUE(session.waitForText("DOS SYSTEM NOW BOOTING!!")) << session.screenText();
    const auto exit = session.waitForExit(6000ms);
    ASSERT_TRUE(exit.has_value());
    EXPECT_TRUE(exit->exited);
    EXPECT_EQ(exit->status, 0);
    expectRestored(session);
}

TEST(ZemcalcTerminal, LeavingForTheMainMenuHandsOverToTheLauncher) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    session.send("\x1b[21~");  // F10
    ASSERT_TRUE(session.waitUntil([&] { return session.cell(12, 2).background == 4; }));
    session.send("Y");
    session.pump(300ms);
    session.send("Y");
    ASSERT_TRUE(session.waitForText("MAIN MENU PROGRAM NOW BOOTING!!")) << session.screenText();
    // The launcher takes the program's place in the same terminal: after its title picture
    // comes its banner.
    EXPECT_TRUE(session.waitForText("ZEM ANALYSIS UTILITIES", 15000ms)) << session.screenText();
}

// Types keys one at a time, as a user does, giving the program a moment for each.
void typeSlowly(PtySession& session, std::string_view keys) {
    for (char key : keys) {
        session.send(std::string(1, key));
        session.pump(40ms);
    }
}

TEST(ZemcalcTerminal, SaveQuitStartAgainAndLoadGivesTheSameResults) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "zem-e2e-XXXXXX").string();
    const fs::path work = ::mkdtemp(pattern.data());
    for (const char* file : {"zemcalc", "zemscrns.slb", "zemhlp.slb"}) {
        fs::create_symlink(fs::path(ZEM_STAGE_DIR) / file, work / file);
    }
    SessionOptions options = zemcalc();
    options.workingDirectory = work.string();

    // The worked example of a house, saved at the results, then leave for the shell.
    {
        PtySession session(options);
        reachOpeningPrompt(session);
        typeSlowly(session, "NN\rR10\r\r375\r160\r\r\r2\rA2\r0\r4\r0\r2\rA1600\rBABD\r\r");
        ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
        EXPECT_TRUE(session.waitForText("59,438 BTU's"));
        typeSlowly(session, "S");
        ASSERT_TRUE(session.waitForText("Enter file to write to")) << session.screenText();
        typeSlowly(session, "HOUSE1\r");
        ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
        typeSlowly(session, "NYN");
        const auto exit = session.waitForExit(8000ms);
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->status, 0);
    }
    EXPECT_TRUE(fs::exists(work / "house1.zem"));

    // Another day: L, the name, the date kept, the two review pages, the same results.
    {
        PtySession session(options);
        reachOpeningPrompt(session);
        typeSlowly(session, "L");
        ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
        typeSlowly(session, "house1\r\r\r\r");
        ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
        EXPECT_TRUE(session.waitForText("59,438 BTU's")) << session.screenText();
        EXPECT_TRUE(session.waitForText("17,019 BTU's"));
    }
    fs::remove_all(work);
}

TEST(ZemcalcTerminal, CtrlCEndsTheProgramAndRestoresTheTerminal) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    session.send("\x03");
    const auto exit = session.waitForExit(3000ms);
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->status, 128 + 2);
    expectRestored(session);
}

TEST(ZemcalcTerminal, TypedDateIsTheSameInOneWriteAndKeyByKey) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    // A new run, not a business run: the date screen. Typed in lower case, as with Caps Lock
    // off on the user's keyboard.
    typeSlowly(session, "nn");
    ASSERT_TRUE(session.waitForText("Analysis date: [")) << session.screenText();

    // One write, as a paste or fast typing arrives; then Esc on the analysis type screen leads
    // back to the date screen, which shows what was stored.
    session.send("12 jan 91\r");
    session.pump(300ms);
    session.send("\x1b");
    EXPECT_TRUE(session.waitForText("Analysis date: [ 12 JAN 91 ]")) << session.screenText();

    typeSlowly(session, "3 feb 92\r");
    session.pump(300ms);
    session.send("\x1b");
    EXPECT_TRUE(session.waitForText("Analysis date: [ 3 FEB 92 ]")) << session.screenText();
}

}  // namespace
}  // namespace zem::e2e
