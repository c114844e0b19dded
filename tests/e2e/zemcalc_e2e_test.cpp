// zemcalc as a user meets it, in a pseudo-terminal: the banner, the status line and its clock,
// the opening screen and prompt, a lone Esc, leaving through the exit questions with the
// terminal given back, and a typed date that does not depend on how fast its keys arrive.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"
#include "tests/support/host_files.h"
#include "tests/support/screen_places.h"

namespace zem::e2e {
namespace {

namespace places = test::places;

SessionOptions zemcalc() {
    return stagedProgram("zemcalc");
}

TEST(ZemcalcTerminal, BannerThenStatusLineWithARunningClock) {
    PtySession session(zemcalc());
    ASSERT_TRUE(session.waitForText("ZEM ANALYSIS,  Version 2.0.0sw", 3000ms));
    EXPECT_EQ(session.at(places::bannerName), "ZEM ANALYSIS");
    EXPECT_EQ(session.cell(10, 20).text, "┌");
    EXPECT_EQ(session.cell(10, 20).foreground, 14);
    EXPECT_EQ(session.cell(10, 20).background, 1);

    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    EXPECT_EQ(session.at(places::statusVersion), "ZEM Analysis  ver. 2.0.0sw");
    EXPECT_EQ(session.cell(25, 27).foreground, 0);
    EXPECT_EQ(session.cell(25, 27).background, 7);
    const std::string clock = session.at(places::statusClock);
    EXPECT_TRUE(clock.ends_with(" am") || clock.ends_with(" pm")) << clock;
    EXPECT_TRUE(session.waitUntil([&] { return session.at(places::statusClock) != clock; }, 3000ms))
        << "the clock did not advance from " << clock;
    EXPECT_EQ(session.at(places::title), " ZEM ANALYSIS");
}

TEST(ZemcalcTerminal, LoneEscAtTheOpeningPromptOpensTheExitQuestion) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    session.type("{Esc}");
    // The exit question clears the work area to dark grey on red.
    EXPECT_TRUE(session.waitUntil([&] { return session.cell(12, 2).background == 4; }, 1000ms))
        << session.screenText();
}

TEST(ZemcalcTerminal, QuitToTheShellRestoresTheTerminal) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    ASSERT_NO_FATAL_FAILURE(leaveAnalysis(session, "Q", false));
    expectExitWith(session, 0, 6000ms);
}

TEST(ZemcalcTerminal, LeavingForTheMainMenuHandsOverToTheLauncher) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    ASSERT_NO_FATAL_FAILURE(leaveAnalysis(session, "{F10}", true));
    // The launcher takes the program's place in the same terminal: after its title picture
    // comes its banner.
    EXPECT_TRUE(session.waitForText("ZEM ANALYSIS UTILITIES", 15000ms)) << session.screenText();
}

TEST(ZemcalcTerminal, SaveQuitStartAgainAndLoadGivesTheSameResults) {
    namespace fs = std::filesystem;
    const test::TempDir directory;
    const fs::path& work = directory.path();
    test::linkStagedFiles(work, {"zemcalc", "zemscrns.slb", "zemhlp.slb"});
    SessionOptions options = zemcalc();
    options.workingDirectory = work.string();

    // The worked example of a house, saved at the results, then leave for the shell.
    {
        PtySession session(options);
        reachOpeningPrompt(session);
        session.typeKeyByKey(
            "NN{Enter}R10{Enter}{Enter}375{Enter}160{Enter}{Enter}{Enter}2{Enter}A2{Enter}0{Enter}"
            "4{Enter}0{Enter}2{Enter}A1600{Enter}BABD{Enter}{Enter}");
        ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
        EXPECT_TRUE(session.waitForText("59,438 BTU's"));
        session.typeKeyByKey("S");
        ASSERT_TRUE(session.waitForText("Enter file to write to")) << session.screenText();
        session.typeKeyByKey("HOUSE1{Enter}");
        ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
        session.typeKeyByKey("NYN");
        expectExitWith(session, 0, 8000ms);
    }
    EXPECT_TRUE(fs::exists(work / "house1.zem"));

    // Another day: L, the name, the date kept, the two review pages, the same results.
    {
        PtySession session(options);
        reachOpeningPrompt(session);
        session.typeKeyByKey("L");
        ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
        session.typeKeyByKey("house1{Enter}{Enter}{Enter}{Enter}");
        ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
        EXPECT_TRUE(session.waitForText("59,438 BTU's")) << session.screenText();
        EXPECT_TRUE(session.waitForText("17,019 BTU's"));
    }
}

TEST(ZemcalcTerminal, CtrlCEndsTheProgramAndRestoresTheTerminal) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    session.type("{Ctrl+C}");
    expectExitWith(session, 128 + SIGINT, 3000ms);
}

TEST(ZemcalcTerminal, TypedDateIsTheSameInOneWriteAndKeyByKey) {
    PtySession session(zemcalc());
    reachOpeningPrompt(session);
    // A new run, not a business run: the date screen. Typed in lower case, as with Caps Lock
    // off on the user's keyboard.
    session.typeKeyByKey("nn");
    ASSERT_TRUE(session.waitForText("Analysis date: [")) << session.screenText();

    // One write, as a paste or fast typing arrives; then Esc on the analysis type screen leads
    // back to the date screen, which shows what was stored.
    session.type("12 jan 91{Enter}");
    session.pump(300ms);
    session.type("{Esc}");
    EXPECT_TRUE(session.waitForText("Analysis date: [ 12 JAN 91 ]")) << session.screenText();

    session.typeKeyByKey("3 feb 92{Enter}");
    session.pump(300ms);
    session.type("{Esc}");
    EXPECT_TRUE(session.waitForText("Analysis date: [ 3 FEB 92 ]")) << session.screenText();
}

}  // namespace
}  // namespace zem::e2e
