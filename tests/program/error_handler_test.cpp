// The error handler around the steps of the main flow: the disk messages and the repeated step,
// the printer notice, the program-error screen with its closing report, and what passes through.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/error_handler.h"
#include "console/host/test_host.h"
#include "console/program_end.h"
#include "console/text_output.h"
#include "tests/support/main_flow_console_fixture.h"

namespace zem::calc {
namespace {

using host::ScreenSnapshot;
using namespace console;

// The attribute that the disk messages and the program-error text lines are checked against, built
// once with attributeFor so that every case compares the same byte.
constexpr std::uint8_t kYellowOnBlack = attributeFor(kYellow, kBlack);

// Checks that each of length cells from col on one row carries the attribute, and tags any failure
// with its row and column so that a single wrongly coloured cell is easy to find; a length of zero
// checks nothing.
void expectColour(const ScreenSnapshot& screen, int row, int col, int length,
                  std::uint8_t attribute) {
    for (int c = col; c < col + length; ++c) {
        EXPECT_EQ(screen.cell(row, c).attribute, attribute) << "at " << row << "," << c;
    }
}

// The fixture runs steps on the main-flow console; run turns the program's end into a returned
// outcome so a test can assert either a normal return (nullopt) or the fatal status and report.
class ErrorHandler : public test::MainFlowConsoleTest {
protected:
    // Runs the step through the handler; the outcome when the program ended.
    std::optional<ProgramOutcome> run(const std::function<void()>& step) {
        // Only ProgramEnded is caught here, so anything else that leaves runStep, such as the
        // script running out, still reaches the test.
        try {
            runStep(step);
            return std::nullopt;
        } catch (const ProgramEnded& ended) {
            return ProgramOutcome{ended.status(), ended.report()};
        }
    }
};

// Each case queues one key in advance because the message waits for a key before the step is run
// again; without it that wait would find the script empty.
TEST_F(ErrorHandler, DiskErrorShowsItsMessageAndRunsTheStepAgain) {
    struct Case {
        int number, row, col;
        std::string message;
    };
    for (const Case& c : {
             Case{53, 23, 5,
                  " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! "},
             Case{64, 23, 10, " <<<< BAD FILE NAME >>>> Check file name and reenter name. "},
             Case{61, 23, 8, " <<<< DISK FULL >>>> Replace diskette and reenter name to save. "},
             Case{72, 23, 5,
                  " <<<< DISK MEDIA ERROR >>>> Replace diskette and reenter name to save. "},
             Case{71, 23, 5,
                  " <<<< DISK NOT READY >>>> Close drive door and reenter name to save. "},
         }) {
        SCOPED_TRACE(c.number);
        // Key waits and tones pile up across iterations, so they are cleared for each case;
        // otherwise the checks for exactly one wait and ten tones would fail from the second case
        // on.
        host.keyWaits.clear();
        host.recordingSpeaker().tones.clear();
        host.press(host::charKey('x'));
        // Armed before every case, since an error raised while the handler is unarmed ends the
        // program at once instead of showing the message.
        armErrorHandler();
        int runs = 0;
        EXPECT_EQ(run([&] {
                      // The step fails only on its first call, so runs reaching 2 shows that the
                      // handler ran it again and that the clean second run returned normally.
                      if (++runs == 1) raiseError(c.number);
                  }),
                  std::nullopt);

        EXPECT_EQ(runs, 2);
        // The handled error's number is still readable after recovery.
        EXPECT_EQ(lastErrorNumber(), c.number);
        // Exactly one wait means the message was shown and the prompt waited once before the
        // rerun.
        ASSERT_EQ(host.keyWaits.size(), 1U);
        const ScreenSnapshot& shown = host.keyWaits[0];
        const int length = static_cast<int>(c.message.size());
        EXPECT_EQ(shown.text(c.row, c.col, length), c.message);
        expectColour(shown, c.row, c.col, length, kYellowOnBlack);
        // Column 26 and length 30 cover exactly the 30 characters of the prompt text on row 24.
        EXPECT_EQ(shown.text(24, 26, 30), " Press any key to continue... ");
        expectColour(shown, 24, 26, 30, attributeFor(kLightCyan, kBlack));
        // The warble: five times 500 Hz then 300 Hz, a tick each.
        ASSERT_EQ(host.recordingSpeaker().tones.size(), 10U);
        EXPECT_EQ(host.recordingSpeaker().tones[0], (host::Tone{500, 1}));
        EXPECT_EQ(host.recordingSpeaker().tones[9], (host::Tone{300, 1}));
        // A handled disk error leaves the clock running, unlike the program-error path below.
        EXPECT_TRUE(clockRuns());
    }
}

TEST_F(ErrorHandler, SameErrorAgainShowsTheMessageAgain) {
    // Two keys for two failures: runs one and two each raise the bad file name error and wait for
    // a key, and run three succeeds.
    host.press(host::charKey(' ')).press(host::charKey(' '));
    armErrorHandler();
    int runs = 0;
    EXPECT_EQ(run([&] {
                  if (++runs < 3) raiseError(kErrorBadFileName);
              }),
              std::nullopt);
    EXPECT_EQ(runs, 3);
    ASSERT_EQ(host.keyWaits.size(), 2U);
    for (const ScreenSnapshot& shown : host.keyWaits) {
        // Column 11 is one past the message's start at column 10, which skips its leading space,
        // so only the bracketed name is compared.
        EXPECT_EQ(shown.text(23, 11, 23), "<<<< BAD FILE NAME >>>>");
    }
}

TEST_F(ErrorHandler, PrinterErrorPrintsItsNoticeAtTheCursorAndWaitsForAKey) {
    struct Case {
        int number;
        std::vector<std::string> lines;  // from the cursor's row down
    };
    const std::string heading = "      [[[[[[ PRINTER ERROR ]]]]]]";
    const std::string check = "Check to see that printer is on and on-line";
    const std::string ready = "    Press any key when ready to procede!";
    for (const Case& c : {
             Case{25, {"", heading, "", check, "", ready}},
             Case{
                 27,
                 {"", heading, "", "    Check printer paper, paper is out!", "", check, "", ready}},
         }) {
        SCOPED_TRACE(c.number);
        // White on blue is set first so that the notice can be seen to take the current colours
        // rather than a fixed pair.
        setColours(kWhite, kBlue);
        clearTextArea();
        host.keyWaits.clear();
        host.press(host::keys::kEnter);
        armErrorHandler();
        // The notice prints from the cursor, so placing it at row 5 column 1 fixes the rows: the
        // first, empty line lands on row 5 and the heading on row 6.
        locate(5, 1);
        int runs = 0;
        EXPECT_EQ(run([&] {
                      if (++runs == 1) raiseError(c.number);
                  }),
                  std::nullopt);

        EXPECT_EQ(runs, 2);
        ASSERT_EQ(host.keyWaits.size(), 1U);
        const ScreenSnapshot& shown = host.keyWaits[0];
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const int row = 5 + static_cast<int>(i);
            // Screen rows are 80 columns wide; each expected line is padded with spaces to full
            // width because the rest of the cleared row stays blank.
            const std::string padded = c.lines[i] + std::string(80 - c.lines[i].size(), ' ');
            EXPECT_EQ(shown.row(row), padded) << "row " << row;
        }
        // In the current colours; nothing printed below.
        expectColour(shown, 6, 7, 27, attributeFor(kWhite, kBlue));
        // The row just past the notice's last line must be blank, which shows that nothing else
        // was printed below it.
        EXPECT_EQ(shown.row(5 + static_cast<int>(c.lines.size())), std::string(80, ' '));
    }
}

// Input past end of file has no message of its own, so it takes the fatal path: one run, no rerun,
// and the program ends.
TEST_F(ErrorHandler, UnexpectedErrorShowsTheProgramErrorScreenAndEndsTheProgram) {
    host.press(host::charKey('x'));
    armErrorHandler();
    int runs = 0;
    const auto outcome = run([&] {
        ++runs;
        raiseError(kErrorInputPastEnd);
    });

    ASSERT_TRUE(outcome.has_value());
    EXPECT_NE(outcome->status, 0);
    EXPECT_EQ(outcome->report, "program error 62: input past end of file");
    // The step ran once, so a program error does not repeat the step.
    EXPECT_EQ(runs, 1);
    // The fatal path disarms the handler.
    EXPECT_FALSE(errorHandlerArmed());

    ASSERT_EQ(host.keyWaits.size(), 1U);
    const ScreenSnapshot& shown = host.keyWaits[0];
    const std::uint8_t redArea = attributeFor(kDarkGrey, kRed);
    // Rows 1, 8 and 24 sample the red area by their first four cells.
    for (int row : {1, 8, 24}) expectColour(shown, row, 1, 4, redArea);
    // The frame is 12 + 47 + 12 = 71 characters; its first 14 are checked at column 5 and the 14
    // from offset 57 (its last 14) at column 62, which is 5 + 57.
    const std::string frame = "  <<<<<*****" + std::string(47, ' ') + "*****>>>>>  ";
    EXPECT_EQ(shown.text(9, 5, 14), frame.substr(0, 14));
    EXPECT_EQ(shown.text(9, 62, 14), frame.substr(57, 14));
    expectColour(shown, 9, 5, 14, attributeFor(kRed, kBlack));
    EXPECT_EQ(shown.text(9, 19, 43), "[ [ [ [  P R O G R A M   E R R O R  ] ] ] ]");
    expectColour(shown, 9, 19, 43, attributeFor(kCyan + kBlinking, kBlack));
    EXPECT_EQ(shown.text(15, 17, 45), " An error not anticipated by the programmers ");
    EXPECT_EQ(shown.text(17, 13, 39), " has occured.  Please notify Quorvane. ");
    expectColour(shown, 15, 17, 45, kYellowOnBlack);
    expectColour(shown, 17, 13, 39, kYellowOnBlack);
    EXPECT_EQ(shown.text(24, 26, 30), " Press any key to continue... ");
    // The status line is drawn afresh with the clock off.
    EXPECT_EQ(host.text(25, 27, 26), "ZEM Analysis  ver. 2.0.0sw");
    // The fatal path stops the clock before the program ends.
    EXPECT_FALSE(clockRuns());
}

// Non-error exceptions are mapped as well: a logic_error becomes number 51 with its message in
// parentheses, bad_alloc becomes 7, and an unknown number keeps its value with the text unknown
// error.
TEST_F(ErrorHandler, AnyOtherExceptionFromAStepIsAProgramErrorToo) {
    struct Case {
        std::function<void()> fail;
        std::string report;
    };
    for (const Case& c : {
             Case{[] { throw std::logic_error("no such screen"); },
                  "program error 51: internal error (no such screen)"},
             Case{[] { throw std::bad_alloc(); }, "program error 7: out of memory"},
             Case{[] { raiseError(200); }, "program error 200: unknown error"},
         }) {
        SCOPED_TRACE(c.report);
        host.keyWaits.clear();
        host.press(host::keys::kEnter);
        armErrorHandler();
        const auto outcome = run(c.fail);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, kUnhandledErrorStatus);
        EXPECT_EQ(outcome->report, c.report);
        ASSERT_EQ(host.keyWaits.size(), 1U);
        // Column 28 is nine characters into the title that starts at column 19, just past "[ [ [ [
        // ", so this short slice is enough to confirm that the program-error screen was drawn.
        EXPECT_EQ(host.keyWaits[0].text(9, 28, 17), "P R O G R A M   E");
    }
}

// When the handler is unarmed, nothing is drawn and no key is awaited; the dump comparison shows
// the screen is untouched.
TEST_F(ErrorHandler, BeforeItIsArmedAnErrorEndsTheProgramAtOnce) {
    const std::string before = host.dump();
    const auto outcome = run([] { raiseError(kErrorFileNotFound); });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, kUnhandledErrorStatus);
    EXPECT_EQ(outcome->report, "program error 53: file not found");
    EXPECT_TRUE(host.keyWaits.empty());
    EXPECT_EQ(host.dump(), before);

    // An error outside any step ends the run the same way.
    const ProgramOutcome escaped = unhandledOutcome(ZemError(kErrorDiskFull));
    // unhandledOutcome builds the same status and report for an error that never went through a
    // step.
    EXPECT_EQ(escaped.status, kUnhandledErrorStatus);
    EXPECT_EQ(escaped.report, "program error 61: disk full");
}

// Program ends, program starts and script ends all pass through the handler untouched; afterwards
// it is still armed and records no error.
TEST_F(ErrorHandler, EndingAndStartingAnotherProgramPassThroughUntouched) {
    armErrorHandler();
    int runs = 0;
    try {
        runStep([&] {
            ++runs;
            endProgram(0, "bye");
        });
        // Reached only if endProgram returned instead of throwing.
        FAIL() << "the step's end did not pass";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.status(), 0);
        EXPECT_EQ(ended.report(), "bye");
    }
    EXPECT_THROW(runStep([&] {
                     ++runs;
                     throw host::ProgramStarted{"zemmenu"};
                 }),
                 host::ProgramStarted);
    // A script that runs out inside a step ends the test run, not the step.
    EXPECT_THROW(runStep([&] {
                     ++runs;
                     (void)host.waitForKey();
                 }),
                 host::ScriptEnded);
    // Each of the three steps ran exactly once, so none was repeated.
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(errorHandlerArmed());
    EXPECT_EQ(lastErrorNumber(), 0);
}

}  // namespace
}  // namespace zem::calc
