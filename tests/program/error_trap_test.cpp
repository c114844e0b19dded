// The error trap of both programs, one table of cases run over each program's style: the file
// and disk messages with the operation run again, the printer notice, the program-error notice
// with its closing report, what ends the program at once, and what passes through.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/error_handler.h"
#include "console/error_trap.h"
#include "console/host/test_host.h"
#include "console/program_end.h"
#include "console/text_output.h"
#include "menu/launcher_errors.h"
#include "tests/support/main_flow_console_fixture.h"
#include "tests/support/screen_places.h"

namespace zem {
namespace {

using host::ScreenSnapshot;
using namespace console;
namespace places = test::places;

// The attribute that the disk messages and the zemcalc program-error text lines are checked
// against.
constexpr std::uint8_t kYellowOnBlack = attributeFor(kYellow, kBlack);
// The key prompt shared by both programs; only its place on screen differs.
constexpr const char* kPressAnyKey = " Press any key to continue... ";

// Checks each of length cells from col on one row for the attribute, naming the row and column of
// any failure.
void expectColour(const ScreenSnapshot& screen, int row, int col, int length,
                  std::uint8_t attribute) {
    for (int c = col; c < col + length; ++c) {
        EXPECT_EQ(screen.cell(row, c).attribute, attribute) << "at " << row << "," << c;
    }
}

// Compares whole 80-column rows from firstRow down, each expected line padded with spaces, so
// stray text anywhere on those rows fails the check.
void expectLines(const ScreenSnapshot& screen, int firstRow,
                 const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        EXPECT_EQ(screen.row(row), lines[i] + std::string(80 - lines[i].size(), ' '))
            << "row " << row;
    }
}

// The zemcalc program-error screen: rows 1-24 red, the framed notice, the key prompt on row 24.
void expectRedProgramErrorScreen(const ScreenSnapshot& shown) {
    const std::uint8_t redArea = attributeFor(kDarkGrey, kRed);
    for (int row : {1, 8, 24}) expectColour(shown, row, 1, 4, redArea);
    // 12 + 47 + 12 = 71 characters; the slices at offsets 0 and 57 are the frame's two
    // 14-character ends, drawn at columns 5 and 62.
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
    // The red screen's key prompt sits at the shared pressAnyKey place.
    EXPECT_EQ(shown.at(places::pressAnyKey), kPressAnyKey);
}

// The launcher's notice: plain lines from the cursor (row 5 in these tests), then its own key
// prompt on row 23.
void expectPlainProgramErrorLines(const ScreenSnapshot& shown) {
    // Starts at row 5 because each test places the cursor there before the error.
    expectLines(
        shown, 5,
        {"", "      [[[[[[ PROGRAM ERROR ]]]]]]", "", "An error not anticipated by the programmers",
         "has occured.  Please notify Quorvane."});
    EXPECT_EQ(shown.at(places::launcherPressAnyKey), kPressAnyKey);
}

// One program's trap and what it shows.
struct Program {
    // Also used as the suffix of each instantiated test's name.
    const char* name;
    // Runs an operation inside this program's trap: calc::runStep or menu::runTrapped.
    std::function<void(const std::function<void()>&)> trap;
    // Row of the disk messages: 23 for zemcalc, 22 for zemmenu.
    int messageRow;
    // Start column of the bad file name message, whose placement differs between the programs: 10
    // and 5.
    int badFileNameColumn;
    int warbleTones;  // after a message: five times 500 Hz then 300 Hz, or none
    // Where this program's disk-message key prompt is expected.
    host::ScreenPlace pressAnyKey;
    // Checks the program-error notice in the key wait it left: the red screen or the plain lines.
    std::function<void(const ScreenSnapshot&)> expectProgramErrorNotice;
    // Where the status line drawn afresh on the fatal path names the program, and the name.
    host::ScreenPlace statusNamePlace;
    std::string statusName;
};

// zemcalc shows its messages on row 23, warbles ten tones and uses the red program-error screen.
const Program kZemcalc{"zemcalc",
                       calc::runStep,
                       23,
                       10,
                       10,
                       places::pressAnyKey,
                       expectRedProgramErrorScreen,
                       places::statusVersion,
                       "ZEM Analysis  ver. 2.0.0sw"};
// zemmenu uses row 22 and column 5, plays no tones and prints the plain notice; the trailing
// spaces are part of the text expected at its status place.
const Program kZemmenu{"zemmenu",
                       menu::runTrapped,
                       22,
                       5,
                       0,
                       places::launcherPressAnyKey,
                       expectPlainProgramErrorLines,
                       places::launcherStatusName,
                       "ZEM Analysis Utilities ver. 2.0.0sw     "};

class ErrorTrap : public test::MainFlowConsoleTest,
                  public ::testing::WithParamInterface<const Program*> {
protected:
    // GetParam yields one of the two addresses passed to Values, so it is never null here.
    const Program& program() const { return *GetParam(); }

    // Runs the operation in the program's trap; the outcome when the program ended.
    std::optional<ProgramOutcome> run(const std::function<void()>& operation) {
        // Only ProgramEnded is turned into an outcome; other exceptions reach the test.
        try {
            program().trap(operation);
            return std::nullopt;
        } catch (const ProgramEnded& ended) {
            return ProgramOutcome{ended.status(), ended.report()};
        }
    }

    // Runs an operation that fails with the error once, in the armed trap; the screen at the one
    // wait for a key that the trap's message or notice asked for.
    ScreenSnapshot failOnce(int number) {
        // Clears earlier waits so that the one wait checked below belongs to this failure.
        host.keyWaits.clear();
        armErrorHandler();
        int runs = 0;
        EXPECT_EQ(run([&] {
                      if (++runs == 1) raiseError(number);
                  }),
                  std::nullopt);
        // Two runs show that the trap repeated the operation once and the second run returned.
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(lastErrorNumber(), number);
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT; the
        // next line covers the empty case.
        EXPECT_EQ(host.keyWaits.size(), 1U);
        // With no recorded wait, the current screen is returned instead of reading the front of an
        // empty vector, so the caller's checks fail cleanly.
        return host.keyWaits.empty() ? host.snapshot() : host.keyWaits.front();
    }
};

TEST_P(ErrorTrap, DiskErrorShowsItsMessageAndRunsTheOperationAgain) {
    struct Case {
        int number;
        // E.g. number 64 takes column 10 on zemcalc and column 5 on zemmenu.
        int col;  // 0: the program's column for a bad file name
        std::string message;
    };
    for (const Case& c : {
             Case{53, 5, " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! "},
             Case{64, 0, " <<<< BAD FILE NAME >>>> Check file name and reenter name. "},
             Case{61, 8, " <<<< DISK FULL >>>> Replace diskette and reenter name to save. "},
             Case{72, 5, " <<<< DISK MEDIA ERROR >>>> Replace diskette and reenter name to save. "},
             Case{71, 5, " <<<< DISK NOT READY >>>> Close drive door and reenter name to save. "},
         }) {
        SCOPED_TRACE(c.number);
        host.recordingSpeaker().tones.clear();
        // The one key that answers the message's wait before the rerun.
        host.type("x");
        const ScreenSnapshot shown = failOnce(c.number);
        const int row = program().messageRow;
        const int col = c.col != 0 ? c.col : program().badFileNameColumn;
        const int length = static_cast<int>(c.message.size());
        EXPECT_EQ(shown.text(row, col, length), c.message);
        expectColour(shown, row, col, length, kYellowOnBlack);
        const host::ScreenPlace prompt = program().pressAnyKey;
        EXPECT_EQ(shown.at(prompt), kPressAnyKey);
        expectColour(shown, prompt.row, prompt.col, prompt.length,
                     attributeFor(kLightCyan, kBlack));
        const std::vector<host::Tone>& tones = host.recordingSpeaker().tones;
        // Ten tones on zemcalc and none on zemmenu; the first and last tones are checked only when
        // there are any.
        ASSERT_EQ(static_cast<int>(tones.size()), program().warbleTones);
        if (!tones.empty()) {
            EXPECT_EQ(tones.front(), (host::Tone{500, 1}));
            EXPECT_EQ(tones.back(), (host::Tone{300, 1}));
        }
        // A handled disk error leaves the clock running.
        EXPECT_TRUE(clockRuns());
    }
}

TEST_P(ErrorTrap, SameErrorAgainShowsTheMessageAgain) {
    // One key for each of the two failing runs; the third run succeeds.
    host.type("  ");
    armErrorHandler();
    int runs = 0;
    EXPECT_EQ(run([&] {
                  if (++runs < 3) raiseError(kErrorBadFileName);
              }),
              std::nullopt);
    EXPECT_EQ(runs, 3);
    ASSERT_EQ(host.keyWaits.size(), 2U);
    for (const ScreenSnapshot& shown : host.keyWaits) {
        // The column + 1 skips the message's leading space: 11 on zemcalc, 6 on zemmenu.
        EXPECT_EQ(shown.text(program().messageRow, program().badFileNameColumn + 1, 23),
                  "<<<< BAD FILE NAME >>>>");
    }
}

TEST_P(ErrorTrap, PrinterErrorPrintsItsNoticeAtTheCursorAndWaitsForAKey) {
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
        // Current colours are set so that the notice can be seen to print in them.
        setColours(kWhite, kBlue);
        clearTextArea();
        // Enter answers the notice's wait before the operation is run again.
        host.type("{Enter}");
        // Placed after the clear so that the notice starts at row 5, where expectLines begins.
        locate(5, 1);
        const ScreenSnapshot shown = failOnce(c.number);
        expectLines(shown, 5, c.lines);
        // In the current colours; nothing printed below.
        expectColour(shown, 6, 7, 27, attributeFor(kWhite, kBlue));
        // The row after the notice must stay blank.
        EXPECT_EQ(shown.row(5 + static_cast<int>(c.lines.size())), std::string(80, ' '));
    }
}

TEST_P(ErrorTrap, UnexpectedErrorShowsTheProgramErrorNoticeAndEndsTheProgram) {
    host.type("x");
    armErrorHandler();
    // zemmenu prints its notice from the cursor, so row 5 is set here to match
    // expectPlainProgramErrorLines.
    locate(5, 1);
    int runs = 0;
    const auto outcome = run([&] {
        ++runs;
        raiseError(kErrorInputPastEnd);
    });

    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, kUnhandledErrorStatus);
    EXPECT_EQ(outcome->report, "program error 62: input past end of file");
    // A program error does not run the operation again.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(errorHandlerArmed());

    ASSERT_EQ(host.keyWaits.size(), 1U);
    program().expectProgramErrorNotice(host.keyWaits[0]);
    // The status line is drawn afresh with the clock off.
    EXPECT_EQ(host.at(program().statusNamePlace), program().statusName);
    // The fatal path stops the clock.
    EXPECT_FALSE(clockRuns());
}

TEST_P(ErrorTrap, AnyOtherExceptionIsAProgramErrorToo) {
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
        // Colours and text area are reset in every case because the plain notice is compared as
        // full rows from row 5, and the previous case's notice would still be there.
        setColours(kLightGrey, kBlack);
        clearTextArea();
        host.keyWaits.clear();
        host.type("{Enter}");
        armErrorHandler();
        locate(5, 1);
        const auto outcome = run(c.fail);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, kUnhandledErrorStatus);
        EXPECT_EQ(outcome->report, c.report);
        ASSERT_EQ(host.keyWaits.size(), 1U);
        program().expectProgramErrorNotice(host.keyWaits[0]);
    }
}

// An unarmed trap shows nothing, awaits no key and records no error number.
TEST_P(ErrorTrap, BeforeItIsArmedAnErrorEndsTheProgramAtOnce) {
    const std::string before = host.dump();
    const auto outcome = run([] { raiseError(kErrorFileNotFound); });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, kUnhandledErrorStatus);
    EXPECT_EQ(outcome->report, "program error 53: file not found");
    EXPECT_TRUE(host.keyWaits.empty());
    EXPECT_EQ(host.dump(), before);
    EXPECT_EQ(lastErrorNumber(), 0);
}

// Program ends, program starts and script ends pass through either trap; afterwards it is still
// armed and lastErrorNumber stays 0.
TEST_P(ErrorTrap, EndingAndStartingAnotherProgramPassThroughUntouched) {
    armErrorHandler();
    int runs = 0;
    try {
        program().trap([&] {
            ++runs;
            endProgram(0, "bye");
        });
        FAIL() << "the operation's end did not pass";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.status(), 0);
        EXPECT_EQ(ended.report(), "bye");
    }
    EXPECT_THROW(program().trap([&] {
        ++runs;
        throw host::ProgramStarted{"zemmenu"};
    }),
                 host::ProgramStarted);
    // A script that runs out inside an operation ends the test run, not the operation.
    EXPECT_THROW(program().trap([&] {
        ++runs;
        (void)host.waitForKey();
    }),
                 host::ScriptEnded);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(errorHandlerArmed());
    EXPECT_EQ(lastErrorNumber(), 0);
}

// Runs every TEST_P once per program, named by Program::name, e.g. suffixes zemcalc and zemmenu.
INSTANTIATE_TEST_SUITE_P(BothPrograms, ErrorTrap, ::testing::Values(&kZemcalc, &kZemmenu),
                         [](const ::testing::TestParamInfo<const Program*>& info) {
                             return std::string(info.param->name);
                         });

// An error that escapes a run outside the trap (during start-up, say) ends it the same way, with
// the star field and the clock stopped.
using ErrorOutsideTheTrap = test::MainFlowConsoleTest;

// Armed first so that the check below shows unhandledOutcome itself disarms the handler and stops
// the clock.
TEST_F(ErrorOutsideTheTrap, EndsTheRunWithItsReport) {
    armErrorHandler();
    const ProgramOutcome escaped = unhandledOutcome(ZemError(kErrorDiskFull));
    EXPECT_EQ(escaped.status, kUnhandledErrorStatus);
    EXPECT_EQ(escaped.report, "program error 61: disk full");
    EXPECT_FALSE(errorHandlerArmed());
    EXPECT_FALSE(clockRuns());
}

}  // namespace
}  // namespace zem
