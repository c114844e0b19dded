// The programs as a user starts them from a shell, in a pseudo-terminal: the shell's terminal
// modes after hand-overs in both directions and after round trips, the line written just before
// a hand-over, a failed hand-over, Ctrl+Z and fg, terminal types that cannot show the programs,
// and a window one row short of the screen.
#include <gtest/gtest.h>

#include <termios.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"
#include "tests/support/host_files.h"
#include "tests/support/screen_places.h"

namespace zem::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadingLine = "ZEM PROGRAM NOW LOADING!";
constexpr const char* kAnalysisBanner = "ZEM ANALYSIS,  Version 2.0.0sw";

SessionOptions inStage(const std::string& program, std::vector<std::string> arguments = {}) {
    SessionOptions options;
    options.program = program;
    options.arguments = std::move(arguments);
    options.workingDirectory = ZEM_STAGE_DIR;
    return options;
}

// A non-interactive shell running these commands.
SessionOptions shellRunning(const std::string& commands) {
    return inStage("/bin/sh", {"-c", commands});
}

// Steps on a user's way through the programs; each waits for what it leads to.

void passAnalysisOpening(PtySession& session) {
    ASSERT_TRUE(session.waitForText(kAnalysisBanner, 8000ms)) << session.screenText();
    reachOpeningPrompt(session);
}

// B on the main menu. The launcher's loading line reaches the terminal before the hand-over,
// ahead of anything from the analysis program.
void bootFromLauncher(PtySession& session) {
    const std::size_t start = session.output().size();
    session.type("B");
    ASSERT_TRUE(session.waitForText(kAnalysisBanner, 6000ms)) << session.screenText();
    const std::string& output = session.output();
    const auto loading = output.find(kLoadingLine, start);
    ASSERT_NE(loading, std::string::npos) << "no loading line";
    EXPECT_LT(loading, output.find("Version 2.0.0sw", start));
}

void exitLauncher(PtySession& session) {
    session.type("E");
    ASSERT_TRUE(session.waitForText("PROGRAM NOW EXITING TO DOS!!")) << session.screenText();
}

using Step = std::function<void(PtySession&)>;

// Runs the steps in order, up to the first that fails.
void runSteps(PtySession& session, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        step(session);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

struct Journey {
    const char* name;
    const char* firstProgram;
    std::vector<Step> steps;
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

class HandOver : public ::testing::TestWithParam<Journey> {};

// Whatever way the user goes between the programs, the shell gets back exactly the modes it
// had before the first one started.
TEST_P(HandOver, TheShellGetsItsModesBack) {
    const Journey& journey = GetParam();
    const test::TempDir files;
    const fs::path before = files.path() / "before";
    const fs::path after = files.path() / "after";
    PtySession session(shellRunning("stty -g >" + before.string() + "; ./" + journey.firstProgram +
                                    "; stty -g >" + after.string()));
    runSteps(session, journey.steps);
    if (HasFatalFailure()) return;
    const auto ended = session.waitForExit(8000ms);
    ASSERT_TRUE(ended.has_value()) << session.screenText();
    EXPECT_EQ(ended->status, 0);
    EXPECT_FALSE(session.alternateScreen());
    ASSERT_FALSE(test::readHostFile(before).empty());
    EXPECT_EQ(test::readHostFile(after), test::readHostFile(before));
}

INSTANTIATE_TEST_SUITE_P(
    ShellTerminal, HandOver,
    ::testing::Values(Journey{"LauncherToAnalysisToShell",
                              "zemmenu",
                              {reachMainMenu, bootFromLauncher, passAnalysisOpening,
                               [](PtySession& s) { leaveAnalysis(s, "{F10}", false); }}},
                      Journey{"AnalysisToLauncherTwice",
                              "zemcalc",
                              {passAnalysisOpening,
                               [](PtySession& s) { leaveAnalysis(s, "{F10}", true); },
                               reachMainMenu, bootFromLauncher, passAnalysisOpening,
                               [](PtySession& s) { leaveAnalysis(s, "{F10}", true); },
                               reachMainMenu, exitLauncher}}),
    [](const auto& info) { return std::string(info.param.name); });

// A launcher that cannot be started: the analysis program keeps the terminal, shows its error
// and, when it ends, gives the shell its modes back.
TEST(ShellTerminal, AFailedHandOverKeepsTheTerminalUntilTheEnd) {
    const test::TempDir work;
    test::linkStagedFiles(work.path(), {"zemcalc", "zemscrns.slb", "zemhlp.slb"});
    // An executable file that is no program.
    std::ofstream(work.path() / "zemmenu").close();
    fs::permissions(work.path() / "zemmenu", fs::perms::owner_all);
    const fs::path before = work.path() / "before";
    const fs::path after = work.path() / "after";
    SessionOptions options = shellRunning("stty -g >" + before.string() +
                                          "; ./zemcalc 2>/dev/null; status=$?; stty -g >" +
                                          after.string() + "; exit $status");
    options.workingDirectory = work.path().string();
    PtySession session(options);
    passAnalysisOpening(session);
    leaveAnalysis(session, "{F10}", true);

    ASSERT_TRUE(session.waitForText("P R O G R A M   E R R O R", 6000ms)) << session.screenText();
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_EQ(session.terminalModes().c_lflag & ECHO, 0U);
    session.type(" ");
    const auto ended = session.waitForExit(5000ms);
    ASSERT_TRUE(ended.has_value()) << session.screenText();
    EXPECT_NE(ended->status, 0);
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_EQ(test::readHostFile(after), test::readHostFile(before));
}

// Ctrl+Z at the launcher's menu and at the opening prompt of the analysis program it started:
// while stopped, the shell has its own modes and screen; after fg, the program has its screen.
TEST(ShellTerminal, StopAndContinueFromAnInteractiveShell) {
    const test::TempDir files;
    const auto modesFile = [&](const std::string& name) { return files.path() / name; };
    PtySession session(inStage("/bin/sh", {"-i"}));
    ASSERT_TRUE(session.waitUntil([&] { return !session.output().empty(); }));  // the prompt
    session.send("stty -g >" + modesFile("before").string() + "; ./zemmenu\r");
    reachMainMenu(session);

    int stops = 0;
    const auto stopAndContinue = [&](const std::string& programScreen) {
        SCOPED_TRACE("stop " + std::to_string(++stops));
        const std::size_t start = session.output().size();
        session.type("{Ctrl+Z}");
        ASSERT_TRUE(session.waitUntil([&] {
            return session.output().find("Stopped", start) != std::string::npos;
        })) << session.screenText();
        EXPECT_FALSE(session.alternateScreen());
        EXPECT_TRUE(session.cursor().visible);
        const fs::path during = modesFile("during" + std::to_string(stops));
        session.send("stty -g >" + during.string() + "; fg\r");
        ASSERT_TRUE(session.waitUntil([&] {
            return session.alternateScreen() &&
                   session.screenText().find(programScreen) != std::string::npos;
        })) << session.screenText();
        EXPECT_FALSE(session.cursor().visible);
        EXPECT_EQ(session.terminalModes().c_lflag & (ECHO | ICANON), 0U);
        EXPECT_EQ(test::readHostFile(during), test::readHostFile(modesFile("before")));
    };
    runSteps(session,
             {[&](PtySession&) { stopAndContinue("Make your selection"); },
              [&](PtySession&) { stopAndContinue("Make your selection"); }, bootFromLauncher,
              passAnalysisOpening,
              [&](PtySession&) { stopAndContinue("DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT?"); },
              // The program still answers keys.
              [](PtySession& s) { leaveAnalysis(s, "{F10}", false); }});
}

// Without job control (no shell to continue it) the stop is dropped: the program goes on.
TEST(ShellTerminal, StopWithoutJobControlLeavesTheProgramRunning) {
    PtySession session(inStage(ZEM_TERMINAL_DEMO));
    ASSERT_TRUE(session.waitForText("ZEM terminal demo")) << session.screenText();
    session.sendSignal(SIGTSTP);
    session.pump(300ms);
    session.type("x");
    EXPECT_TRUE(session.waitForText("key 120 0 #1")) << session.screenText();
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_EQ(session.terminalModes().c_lflag & (ECHO | ICANON), 0U);
}

struct TerminalTypeCase {
    const char* name;
    const char* term;
    const char* program;
    const char* message;
};

void PrintTo(const TerminalTypeCase& c, std::ostream* out) {
    *out << c.name;
}

class UnusableTerminalType : public ::testing::TestWithParam<TerminalTypeCase> {};

// Refused at once: one line naming TERM and what to set, a failure status, nothing else sent.
TEST_P(UnusableTerminalType, IsRefusedWithOneLine) {
    const TerminalTypeCase& c = GetParam();
    SessionOptions options = inStage(std::string(ZEM_STAGE_DIR) + "/" + c.program);
    options.term = c.term;
    PtySession session(options);
    const auto ended = session.waitForExit(3000ms);
    ASSERT_TRUE(ended.has_value());
    EXPECT_TRUE(ended->exited);
    EXPECT_NE(ended->status, 0);
    const std::string& output = session.output();
    EXPECT_EQ(output, std::string(c.program) + ": " + c.message + "\r\n");
    EXPECT_FALSE(session.alternateScreen());
}

INSTANTIATE_TEST_SUITE_P(
    ShellTerminal, UnusableTerminalType,
    ::testing::Values(
        TerminalTypeCase{"Dumb", "dumb", "zemcalc",
                         "TERM=dumb cannot place the cursor; set TERM to your terminal's type"},
        TerminalTypeCase{"Unknown", "no-such-terminal", "zemmenu",
                         "unknown terminal type TERM=no-such-terminal; set TERM to your "
                         "terminal's type, or install the Debian package ncurses-term for "
                         "more types"},
        TerminalTypeCase{"Unset", "", "zemcalc",
                         "TERM is not set; set it to your terminal's type, e.g. xterm-256color"}),
    [](const auto& info) { return std::string(info.param.name); });

// A window one row short that grows when asked: no notice, and the old size is asked back for
// only when the last program ends, not at the hand-over.
TEST(ShellTerminal, AWindowOneRowShortIsAskedToGrowAndShrinksAtTheEnd) {
    SessionOptions options = inStage(std::string(ZEM_STAGE_DIR) + "/zemcalc");
    options.rows = 24;
    options.honourWindowSizeRequests = true;
    PtySession session(options);
    passAnalysisOpening(session);
    EXPECT_EQ(session.rows(), 25);
    EXPECT_EQ(session.at(test::places::statusVersion), "ZEM Analysis  ver. 2.0.0sw")
        << session.screenText();

    leaveAnalysis(session, "{F10}", true);
    reachMainMenu(session);
    EXPECT_EQ(session.rows(), 25);
    exitLauncher(session);
    const auto ended = session.waitForExit(6000ms);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(session.rows(), 24);
    EXPECT_EQ(session.output().find("Please enlarge"), std::string::npos);
}

}  // namespace
}  // namespace zem::e2e
