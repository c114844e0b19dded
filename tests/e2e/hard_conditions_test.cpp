// The real programs on a terminal in hard conditions: a window too small for 80 x 25, resizes,
// ending signals and crash signals sent from outside. Whatever happens, the terminal is given
// back as it was found.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"

namespace zem::e2e {
namespace {

constexpr const char* kNotice = "Please enlarge the terminal";

SessionOptions program(const char* name, int rows = 25, int cols = 80) {
    SessionOptions options = stagedProgram(name);
    options.rows = rows;
    options.cols = cols;
    return options;
}

TEST(HardConditions, TooSmallAtStartShowsTheNoticeThenCarriesOnWhenEnlarged) {
    PtySession session(program("zemcalc", 20, 60));
    ASSERT_TRUE(session.waitForText(kNotice)) << session.screenText();
    EXPECT_TRUE(session.waitForText("60 x 20"));
    // The banner runs on behind the notice; the program reaches its opening screen regardless.
    session.pump(1000ms);
    session.resize(25, 80);
    reachOpeningPrompt(session);
    EXPECT_EQ(session.screenText().find(kNotice), std::string::npos);
}

TEST(HardConditions, ShrinkingAndEnlargingRedrawsTheWholeScreen) {
    PtySession session(program("zemcalc"));
    reachOpeningPrompt(session);
    const std::string before = session.screenText();

    session.resize(24, 80);  // one row short
    ASSERT_TRUE(session.waitForText(kNotice)) << session.screenText();
    EXPECT_EQ(session.screenText().find("DO YOU WANT INSTRUCTIONS"), std::string::npos);
    // Keys typed meanwhile still reach the program.
    session.type("N");
    session.pump(300ms);

    session.resize(25, 80);
    ASSERT_TRUE(session.waitForText("BUSINESS")) << session.screenText();
    EXPECT_EQ(session.screenText().find(kNotice), std::string::npos);
    EXPECT_NE(session.screenText(), before);

    // A wider window keeps the 80 x 25 screen whole.
    session.resize(30, 100);
    session.pump(500ms);
    EXPECT_EQ(session.screenText().find(kNotice), std::string::npos);
    EXPECT_TRUE(session.waitForText("BUSINESS")) << session.screenText();
}

struct SignalCase {
    const char* program;
    int signalNumber;
    bool duringBanner;  // sent while the banner's star field is running
};

// A test name: program, signal number and when it was sent.
std::string describe(const SignalCase& c) {
    return std::string(c.program) + "_signal" + std::to_string(c.signalNumber) +
           (c.duringBanner ? "_duringTheBanner" : "_atAPrompt");
}

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << describe(c);
}

// Waits until the program holds the terminal and, at a prompt, until the banner is over.
void reachSignalPoint(PtySession& session, const SignalCase& c) {
    ASSERT_TRUE(session.waitUntil([&] { return session.alternateScreen(); }, 5000ms));
    if (c.duringBanner) {
        session.pump(500ms);
    } else if (std::string(c.program) == "zemcalc") {
        reachOpeningPrompt(session);
    } else {
        ASSERT_TRUE(session.waitForText("Press any key", 20000ms)) << session.screenText();
    }
}

// Ending signals: the terminal is given back and the program ends with 128 + the signal.
class EndingSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, RestoresTheTerminalAndEndsWith128PlusTheSignal) {
    const SignalCase& c = GetParam();
    PtySession session(program(c.program));
    reachSignalPoint(session, c);
    session.sendSignal(c.signalNumber);
    expectExitWith(session, 128 + c.signalNumber, 3000ms);
}

INSTANTIATE_TEST_SUITE_P(
    HardConditions, EndingSignal,
    ::testing::Values(SignalCase{"zemcalc", SIGTERM, false}, SignalCase{"zemcalc", SIGHUP, false},
                      SignalCase{"zemcalc", SIGINT, false}, SignalCase{"zemcalc", SIGTERM, true},
                      SignalCase{"zemmenu", SIGTERM, false}, SignalCase{"zemmenu", SIGHUP, true},
                      SignalCase{"zemmenu", SIGINT, true}),
    [](const auto& info) { return describe(info.param); });

// Crash signals sent from outside: the terminal is given back before the program dies of them.
class CrashSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(CrashSignal, RestoresTheTerminalBeforeTheProgramDies) {
    const SignalCase& c = GetParam();
    PtySession session(program(c.program));
    reachSignalPoint(session, c);
    session.sendSignal(c.signalNumber);
    expectKilledBy(session, c.signalNumber, 3000ms);
}

INSTANTIATE_TEST_SUITE_P(HardConditions, CrashSignal,
                         ::testing::Values(SignalCase{"zemcalc", SIGSEGV, false},
                                           SignalCase{"zemcalc", SIGABRT, true},
                                           SignalCase{"zemmenu", SIGSEGV, true},
                                           SignalCase{"zemmenu", SIGABRT, true}),
                         [](const auto& info) { return describe(info.param); });

}  // namespace
}  // namespace zem::e2e
