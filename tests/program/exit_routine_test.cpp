// The exit routine: the two questions and their keys, the way back to the calling screen, the
// end to DOS, the hand-off to the launcher, and a missing launcher caught by the error handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "calc/error_handler.h"
#include "calc/xitprgm.h"
#include "console/host/test_host.h"
#include "console/program_end.h"
#include "console/text_output.h"
#include "tests/support/main_flow_console_fixture.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

using host::ScreenSnapshot;
using namespace console;
namespace places = test::places;

// How a call of the exit routine ended.
struct Returned {};
struct Started {
    std::string fileName;
};
using Ending = std::variant<Returned, ProgramOutcome, Started>;

class ExitRoutine : public test::MainFlowConsoleTest {
protected:
    // Runs the body and turns the way it ended into an Ending: a normal return gives Returned,
    // ProgramEnded gives its status and report, and host::ProgramStarted gives the file name the
    // host was asked to start. Any other exception, such as host::ScriptEnded, passes through to
    // the test.
    static Ending call(const std::function<void()>& body) {
        try {
            body();
            return Returned{};
        } catch (const ProgramEnded& ended) {
            return ProgramOutcome{ended.status(), ended.report()};
        } catch (const host::ProgramStarted& started) {
            return Started{started.fileName};
        }
    }

    // Keeps the first screen on which the text shows at (row, col), seen from the timer tick.
    void watchFor(int row, int col, const std::string& text) {
        // The callback runs on every timer tick while the routine is busy, so it can catch a
        // banner that the routine clears before it returns.
        host.ticker().add([this, row, col, text] {
            // The !seen test keeps the first matching screen, so a later screen with the same text
            // cannot replace it.
            if (!seen && host.text(row, col, static_cast<int>(text.size())) == text) {
                seen = host.snapshot();
            }
        });
    }

    // The scratch directory the launcher-permission test writes its zemmenu file into.
    test::ScratchDirectory dir;
    // Filled by watchFor's tick callback; it stays empty if the text never appeared.
    std::optional<ScreenSnapshot> seen;
};

// N at the first question is taken at the only key wait, so no second question is asked and
// nothing is started.
TEST_F(ExitRoutine, AnsweringNoReturnsWithCapsLockOff) {
    host.type("N");
    const Ending ending = call(exitProgram);

    EXPECT_TRUE(std::holds_alternative<Returned>(ending));
    EXPECT_FALSE(host.keyboard().capsLock());
    EXPECT_TRUE(host.programsStarted.empty());
    EXPECT_TRUE(clockRuns());
    ASSERT_EQ(host.keyWaits.size(), 1U);
    const ScreenSnapshot& asked = host.keyWaits[0];
    // The question over a red work area, Caps Lock on while it waits; the status line stays.
    EXPECT_TRUE(asked.capsLock);
    EXPECT_EQ(asked.cell(12, 1).attribute, attributeFor(kDarkGrey, kRed));
    EXPECT_EQ(asked.cell(24, 80).attribute, attributeFor(kDarkGrey, kRed));
    EXPECT_EQ(asked.at(places::statusVersion), "ZEM Analysis  ver. 2.0.0sw");
    EXPECT_EQ(host.recordingSpeaker().tones.size(), 10U);  // the warble
}

TEST_F(ExitRoutine, OnlyCapitalYAndNAnswerEitherQuestion) {
    // Five keys the questions do not accept: lower-case answers, Esc, F10 and Enter. Each costs a
    // key wait, so each question waits 6 times and the two questions wait 12 times.
    const std::string ignored = "yn{Esc}{F10}{Enter}";
    host.type(ignored + "Y" + ignored + "N");
    const Ending ending = call(exitProgram);

    ASSERT_TRUE(std::holds_alternative<ProgramOutcome>(ending));
    EXPECT_EQ(std::get<ProgramOutcome>(ending).status, 0);
    EXPECT_EQ(host.keyWaits.size(), 12U);  // five ignored keys and the answer, twice
    EXPECT_TRUE(host.programsStarted.empty());
}

TEST_F(ExitRoutine, YesThenNoEndsOnAClearedScreenWithStatusZero) {
    // The booting banner is checked through watchFor because the screen is blank again by the time
    // the program ends.
    watchFor(12, 28, " DOS SYSTEM NOW BOOTING!! ");
    host.type("YN");
    const Ending ending = call(exitProgram);

    ASSERT_TRUE(std::holds_alternative<ProgramOutcome>(ending));
    EXPECT_EQ(std::get<ProgramOutcome>(ending).status, 0);
    EXPECT_EQ(std::get<ProgramOutcome>(ending).report, "");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->cell(12, 28).attribute, attributeFor(kWhite + kBlinking, kBlue));
    EXPECT_EQ(seen->cell(1, 1).attribute, attributeFor(kLightGrey, kBlue));
    // The last key wait is the second question, so at least 3 seconds of virtual time pass between
    // that answer and the end.
    EXPECT_GE(host.virtualClock().elapsed() - host.keyWaits.back().elapsedSeconds, 3.0);

    EXPECT_FALSE(host.keyboard().capsLock());
    EXPECT_FALSE(clockRuns());
    // After the end, all 25 × 80 cells hold a blank in light grey on black.
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            ASSERT_EQ(host.cell(row, col), (host::Cell{' ', attributeFor(kLightGrey, kBlack)}))
                << row << "," << col;
        }
    }
}

TEST_F(ExitRoutine, YesThenYesStartsTheLauncherAfterTheBootingLine) {
    // Mode 0755 makes the launcher file runnable, so YY hands over and the routine ends with
    // Started rather than returning.
    std::ofstream(std::string(kLauncherFileName)) << "launcher";
    std::filesystem::permissions(std::string(kLauncherFileName), std::filesystem::perms(0755));
    watchFor(12, 23, " MAIN MENU PROGRAM NOW BOOTING!! ");
    host.type("YY");
    const Ending ending = call(exitProgram);

    ASSERT_TRUE(std::holds_alternative<Started>(ending));
    EXPECT_EQ(std::get<Started>(ending).fileName, "zemmenu");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->cell(12, 23).attribute, attributeFor(kWhite + kBlinking, kBlue));
    EXPECT_FALSE(host.keyboard().capsLock());
    EXPECT_EQ(currentAttribute(), attributeFor(kLightGrey, kBlack));
    EXPECT_FALSE(clockRuns());
}

// No launcher file is written here, so the hand-off fails with file not found. The armed handler
// shows the message, and after Enter runStep runs the step a second time. That second run waits at
// the first question with no keys left, so the script ends with host::ScriptEnded.
TEST_F(ExitRoutine, MissingLauncherShowsFileNotFoundAndTheStepRunsAgain) {
    armErrorHandler();
    host.type("YY{Enter}");
    int runs = 0;
    EXPECT_THROW(runStep([&] {
                     ++runs;
                     exitProgram();
                 }),
                 host::ScriptEnded);

    EXPECT_EQ(runs, 2);
    // There is one start attempt only, because the rerun never gets past the first question.
    EXPECT_EQ(host.programsStarted, std::vector<std::string>{"zemmenu"});
    EXPECT_EQ(lastErrorNumber(), kErrorFileNotFound);
    // The third wait is the message's; the fourth is the first question, asked again.
    ASSERT_EQ(host.keyWaits.size(), 4U);
    // The waits are, in order: Y, Y, Enter under the message, then the first question again.
    const ScreenSnapshot& message = host.keyWaits[2];
    EXPECT_EQ(message.at(places::messageRow),
              "     <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name!      ");
    EXPECT_EQ(message.cell(23, 5).attribute, attributeFor(kYellow, kBlack));
    EXPECT_FALSE(message.capsLock);
    EXPECT_FALSE(clockRuns());
}

TEST_F(ExitRoutine, LauncherThatCannotBeRunIsAProgramError) {
    // The launcher is there but may not be run.
    std::ofstream(dir.path() / "zemmenu") << "";
    // Mode 0644 leaves the file without execute permission. Error 70 is not turned into a rerun:
    // the program ends with kUnhandledErrorStatus and a one-line report.
    std::filesystem::permissions(dir.path() / "zemmenu", std::filesystem::perms(0644));
    armErrorHandler();
    host.type("YY{Enter}");
    // runStep is wrapped in call so that the ProgramEnded it lets out can be read as an Ending.
    const Ending ending = call([] { runStep(exitProgram); });

    ASSERT_TRUE(std::holds_alternative<ProgramOutcome>(ending));
    EXPECT_EQ(std::get<ProgramOutcome>(ending).status, kUnhandledErrorStatus);
    EXPECT_EQ(std::get<ProgramOutcome>(ending).report, "program error 70: permission denied");
}

}  // namespace
}  // namespace zem::calc
