// The window screens: the five counts with their saved values and Esc between them, the
// total, the glazing menu that starts from type A on every visit, and the glazing descriptions.
#include "calc/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/analysis_record.h"
#include "calc/window_tables.h"
#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/entry_screen_fixture.h"
#include "tests/support/marker_library.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

// The attribute the count line, the glazing legend and the selection prompt are drawn in; tests
// compare single cells against it.
constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::uint8_t kBlinkingGreenOnBlack = 0x82;
// Where each test library screen writes its own name, below the glazing menu's own legend on
// row 3.
constexpr int kMarkerRow = 4;

using Strings = std::vector<std::string>;

// Adds a marker library and a reader of the key waits to the shared entry-screen fixture; host,
// helpTopics, exits, legendWhenHelped and the warning counter come from that base and build up
// over every case a test runs.
class WindowScreensTest : public test::EntryScreenTest {
protected:
    // Every window screen is its own name, so that a test sees which screen was drawn.
    WindowScreensTest() {
        // Six screens, the five count screens and the glazing menu, are each written with only
        // their own name at kMarkerRow, so markerOf tells which one a wait was drawn on.
        library.writeLibrary("zemscrns.slb",
                             {"winnumnorth", "winnumnorthWE", "winnumwe", "winnumsouthwe",
                              "winnumsouth", "windowtype3"},
                             kMarkerRow);
    }

    // Each wait for a single key since the last call (the line editor's waits show the cursor):
    // the library screen drawn and the count shown, empty on a warning screen.
    Strings screensWaitedOn() {
        // Each entry pairs the marker with the bracketed part of the count line at row 12, column
        // 16, e.g. " Currently there are [ 9 ] windows" gives "winnumnorth[ 9 ]"; with no ']' only
        // the name is kept, and a warning screen has no marker, so it gives "".
        Strings shown;
        for (const host::ScreenSnapshot& wait : host.keyWaits) {
            // A visible cursor means the line editor is waiting for the next digit, so these waits
            // are skipped and only the screens' own single-key waits are reported.
            if (wait.cursor.visible) continue;
            const std::string name = test::markerOf(wait, kMarkerRow);
            const std::string line = wait.text(12, 16, 30);
            const auto open = line.find('[');
            const auto close = line.find(']');
            shown.push_back(
                close == std::string::npos ? name : name + line.substr(open, close - open + 1));
        }
        // Clearing makes the next call report only waits since this one; the case loops rely on
        // this because the host is reused from case to case.
        host.keyWaits.clear();
        return shown;
    }

    test::MarkerDirectory library;
};

// The total is stored as given rather than summed, so a test can plant a total that does not match
// (99) and see whether the screens recompute it or leave it alone.
void setCounts(AnalysisRecord& record, float north, float northEW, float eastWest, float southEW,
               float south, float total) {
    record.windowCountNorth = north;
    record.windowCountNorthEW = northEW;
    record.windowCountEW = eastWest;
    record.windowCountSouthEW = southEW;
    record.windowCountSouth = south;
    record.windowCountTotal = total;
}

// Same order as the expected vectors in the cases: the five counts, then the total.
std::vector<float> countsOf(const AnalysisRecord& record) {
    return {record.windowCountNorth,   record.windowCountNorthEW, record.windowCountEW,
            record.windowCountSouthEW, record.windowCountSouth,   record.windowCountTotal};
}

// --- window counts -------------------------------------------------------------------------

TEST_F(WindowScreensTest, FiveCountsInOrderMakeTheTotal) {
    AnalysisRecord record;
    setCounts(record, 9, 9, 9, 9, 9, 45);
    // Each screen first shows the saved 9, then takes the typed count; the total is recomputed as
    // 2+0+3+1+4 = 10, replacing the planted 45.
    host.type("2{Enter}0{Enter}3{Enter}1{Enter}4{Enter}");
    EXPECT_EQ(enterWindowCounts(record), kForward);
    EXPECT_EQ(countsOf(record), (std::vector<float>{2, 0, 3, 1, 4, 10}));
    EXPECT_EQ(screensWaitedOn(), (Strings{"winnumnorth[ 9 ]", "winnumnorthWE[ 9 ]", "winnumwe[ 9 ]",
                                          "winnumsouthwe[ 9 ]", "winnumsouth[ 9 ]"}));
}

TEST_F(WindowScreensTest, CountScreenShowsItsCountAndEchoesTheTypedNumber) {
    AnalysisRecord record;
    setCounts(record, 1.5F, 0, 0, 0, 0, 1.5F);
    host.type("12{Enter}");
    // Only the first count is typed, so the wait on the second screen runs out the script and the
    // host throws ScriptEnded; the checks look only at what was drawn before that.
    EXPECT_THROW((void)enterWindowCounts(record), host::ScriptEnded);
    const host::ScreenSnapshot& first = host.keyWaits.front();
    const std::string line = " Currently there are [ 1.5 ] windows entered. ";
    EXPECT_EQ(first.text(12, 16, static_cast<int>(line.size())), line);
    EXPECT_EQ(first.cell(12, 16).attribute, kYellowOnBlue);
    EXPECT_EQ(first.at(places::numberPrompt), " Enter the desired <<NUMERICAL>> amount ");
    // By the third wait both typed digits are echoed at row 17, column 39.
    EXPECT_EQ(host.keyWaits[2].text(17, 39, 3), "12 ");
}

TEST_F(WindowScreensTest, EscapeAndRefusalsBetweenTheCountScreens) {
    struct Case {
        const char* name;
        const char* keys;  // " " after a refused count acknowledges the warning
        Strings screens;
        std::vector<float> counts;  // the five counts and the total afterwards
        Flow flow;
        long warnings;
    };
    // Traces: in the first case, Esc on the second screen goes back to the first, which shows the
    // 5 just typed, and the counts end 1 to 5 with a recomputed total of 15. In the second, three
    // Esc go back through 8 and 7 and leave the record as it began, total 99 included. In the
    // third, -1 is refused with a warning screen, then the screen shows the opening 3, not the 6
    // typed earlier. In the fourth, 1+2+3+0.5+5 = 11.5.
    const Case cases[] = {
        {"Esc steps back to the previous count, Enter there restores the opening count",
         "5{Enter}{Esc}{Enter}{Enter}{Enter}{Enter}{Enter}",
         {"winnumnorth[ 1 ]", "winnumnorthWE[ 2 ]", "winnumnorth[ 5 ]", "winnumnorthWE[ 2 ]",
          "winnumwe[ 3 ]", "winnumsouthwe[ 4 ]", "winnumsouth[ 5 ]"},
         {1, 2, 3, 4, 5, 15},
         kForward,
         0},
        {"Esc on the first screen ends with the counts and total it started with",
         "7{Enter}8{Enter}{Esc}{Esc}{Esc}",
         {"winnumnorth[ 1 ]", "winnumnorthWE[ 2 ]", "winnumwe[ 3 ]", "winnumnorthWE[ 8 ]",
          "winnumnorth[ 7 ]"},
         {1, 2, 3, 4, 5, 99},
         kBack,
         0},
        {"a negative count shows the warning and the same screen with the opening count",
         "{Enter}{Enter}6{Enter}{Esc}-1{Enter} {Enter}{Enter}{Enter}",
         {"winnumnorth[ 1 ]", "winnumnorthWE[ 2 ]", "winnumwe[ 3 ]", "winnumsouthwe[ 4 ]",
          "winnumwe[ 6 ]", "", "winnumwe[ 3 ]", "winnumsouthwe[ 4 ]", "winnumsouth[ 5 ]"},
         {1, 2, 3, 4, 5, 15},
         kForward,
         1},
        {"counts need not be whole",
         "{Enter}{Enter}{Enter}.5{Enter}{Enter}",
         {},
         {1, 2, 3, 0.5F, 5, 11.5F},
         kForward,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisRecord record;
        setCounts(record, 1, 2, 3, 4, 5, 99);  // a total that no longer matches: left alone
        host.type(c.keys);
        // Warnings are counted as a difference because the counter keeps running across cases.
        const long warningsBefore = warningsShown();
        EXPECT_EQ(enterWindowCounts(record), c.flow);
        EXPECT_EQ(countsOf(record), c.counts);
        EXPECT_EQ(warningsShown() - warningsBefore, c.warnings);
        const Strings screens = screensWaitedOn();
        // An empty expected list means the screen sequence is not checked for that case.
        if (!c.screens.empty()) {
            EXPECT_EQ(screens, c.screens);
        }
        // Every case must use all its keys, or leftover keys would be read by the next case.
        EXPECT_TRUE(scriptUsedUp());
    }
}

TEST_F(WindowScreensTest, HelpOnEveryCountScreenAndExitRedrawsTheSameScreen) {
    AnalysisRecord record;
    setCounts(record, 1, 2, 3, 4, 5, 15);
    // F1 then Enter on each of the first four screens; on the fifth, F1 and F10, after which the
    // script ends.
    for (int screen = 0; screen < 4; ++screen) host.type("{F1}{Enter}");
    host.type("{F1}{F10}");
    EXPECT_THROW((void)enterWindowCounts(record), host::ScriptEnded);
    EXPECT_EQ(helpTopics, Strings(5, "windows1A"));
    EXPECT_EQ(exits, 1);
    const Strings screens = screensWaitedOn();
    // 11 waits: the first four screens each wait before and after help (8), and the fifth waits
    // before help, after help and after the declined exit (3).
    ASSERT_EQ(screens.size(), 11U);
    EXPECT_EQ(screens[0], screens[1]);  // help, then the same screen
    EXPECT_EQ(screens[8], screens[9]);
    EXPECT_EQ(screens[10], "winnumsouth[ 5 ]");  // exit declined, then the same screen
}

// --- glazing menu --------------------------------------------------------------------------

void expectRow(const AnalysisRecord& record, const WindowTypeRow& row) {
    EXPECT_EQ(record.windowType, std::string(1, row.key));
    EXPECT_EQ(record.windowText, row.storedText);
    EXPECT_EQ(record.windowHeatFactor, row.heatFactor);
    EXPECT_EQ(record.windowCoolFactorNorth, row.coolNorth);
    EXPECT_EQ(record.windowCoolFactorNorthEW, row.coolNorthEW);
    EXPECT_EQ(record.windowCoolFactorEW, row.coolEW);
    EXPECT_EQ(record.windowCoolFactorSouthEW, row.coolSouthEW);
    EXPECT_EQ(record.windowCoolFactorSouth, row.coolSouth);
}

TEST_F(WindowScreensTest, EveryGlazingKeyStoresItsRow) {
    for (const WindowTypeRow& row : kWindowTypeTable) {
        SCOPED_TRACE(row.key);
        // A lower-case letter and the letter after the table are ignored.
        host.type(std::string{static_cast<char>(row.key - 'A' + 'a'), 'P', row.key});
        AnalysisRecord record;
        EXPECT_EQ(chooseWindowType(record), kForward);
        expectRow(record, row);
        EXPECT_EQ(host.keyWaits.size(), 3U);
        host.keyWaits.clear();
    }
}

// The stored texts are compared literally, trailing spaces included, and the factors as exact
// floats.
TEST_F(WindowScreensTest, GlazingRowsHoldTheirTextsAndFactors) {
    struct Case {
        char key;
        const char* text;
        std::vector<float> factors;  // heat, then north, NE/NW, E/W, SE/SW, south
    };
    const Case cases[] = {
        {'A', "Single glazed, plain, no storm. ", {1.505F, 30, 65, 90, 80, 50}},
        {'E', "Triple glazed, plain.", {0.582F, 18, 40, 58, 51, 29}},
        {'H', "Double glazed, tinted, no storm. ", {1.128F, 17, 32, 47, 40, 24}},
        {'L', "Single glazed, reflective, with storm. ", {0.748F, 16, 27, 39, 33, 21}},
        {'O', "Triple reflective, tinted. ", {0.582F, 11, 18, 26, 22, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        host.type(std::string(1, c.key));
        AnalysisRecord record;
        EXPECT_EQ(chooseWindowType(record), kForward);
        EXPECT_EQ(record.windowText, c.text);
        EXPECT_EQ(
            (std::vector<float>{record.windowHeatFactor, record.windowCoolFactorNorth,
                                record.windowCoolFactorNorthEW, record.windowCoolFactorEW,
                                record.windowCoolFactorSouthEW, record.windowCoolFactorSouth}),
            c.factors);
    }
}

// The first call stores type D; the second, whatever is pressed (Enter, Esc, help then Enter, or a
// declined exit then Enter), leaves row A in the record, even when it returns kBack.
TEST_F(WindowScreensTest, GlazingMenuStartsFromTypeAOnEveryVisit) {
    struct Case {
        const char* name;
        const char* keys;
        Flow flow;
    };
    const Case cases[] = {
        {"Enter", "{Enter}", kForward},
        {"Esc", "{Esc}", kBack},
        {"help, then Enter", "{F1}{Enter}", kForward},
        {"exit declined, then Enter", "{F10}{Enter}", kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisRecord record;
        host.type("D");
        ASSERT_EQ(chooseWindowType(record), kForward);
        ASSERT_EQ(record.windowType, "D");

        host.type(c.keys);
        EXPECT_EQ(chooseWindowType(record), c.flow);
        expectRow(record, kDefaultWindowType);
        // The menu shows with caps lock on (see the layout test) and must leave it off afterwards.
        EXPECT_FALSE(host.keyboard().capsLock());
    }
    // Only the help case presses F1, so one topic is recorded across all four cases, and the
    // legend was blank at that moment.
    EXPECT_EQ(helpTopics, Strings{"windows1b"});
    EXPECT_EQ(legendWhenHelped, Strings{std::string(15, ' ')});
    EXPECT_EQ(exits, 1);
}

TEST_F(WindowScreensTest, GlazingMenuLayout) {
    AnalysisRecord record;
    // Type K is already stored, yet both waits below show type A's text, since the menu starts
    // from A.
    record.windowType = "K";
    record.windowText = "Single glazed, reflective, no storm. ";
    host.type("{F1}{Enter}");
    EXPECT_EQ(chooseWindowType(record), kForward);
    // One wait before help and one after it; the loop checks that both draw the same layout.
    ASSERT_EQ(host.keyWaits.size(), 2U);
    for (const host::ScreenSnapshot& wait : host.keyWaits) {
        EXPECT_EQ(wait.text(kMarkerRow, 1, 11), "windowtype3");
        const std::string line = " Window type -->  Single glazed, plain, no storm. ";
        EXPECT_EQ(wait.text(20, 15, 50), line);
        EXPECT_EQ(wait.cell(20, 15).attribute, kYellowOnBlue);
        EXPECT_EQ(wait.cell(20, 64).attribute, kYellowOnBlue);
        // The 14 columns left of the legend stay blank.
        EXPECT_EQ(wait.text(20, 1, 14), std::string(14, ' '));
        EXPECT_EQ(wait.text(3, 33, 15), "  F1 for HELP  ");
        EXPECT_EQ(wait.cell(3, 33).attribute, kBlinkingGreenOnBlack);
        EXPECT_EQ(wait.at(places::selectionPrompt), " Make your selection.... ");
        EXPECT_EQ(wait.cell(24, 29).attribute, kYellowOnBlue);
        EXPECT_EQ(wait.text(19, 15, 10), std::string(10, ' '));  // no View/Edit note
        EXPECT_TRUE(wait.capsLock);
    }
}

// --- descriptions --------------------------------------------------------------------------

TEST(DescribeWindowType, LooksUpTheLetterAndLeavesAnythingElse) {
    struct Case {
        const char* type;
        const char* text;
    };
    const Case cases[] = {
        {"A", "Single glazed, plain, no storm. "},
        {"E", "Triple glazed, plain. "},
        {"J", "Triple glazed, tinted. "},
        {"O", "Triple glazed, reflective. "},
        {"", "before"},
        {"P", "before"},
        {"o", "before"},
        {"AB", "before"},
    };
    for (const Case& c : cases) {
        std::string text = "before";
        describeWindowType(c.type, text);
        EXPECT_EQ(text, c.text) << c.type;
    }
    // Every row's description must match describedText for that row, which is not always the
    // stored text: 'E' stores "Triple glazed, plain." but is described with a trailing space.
    for (const WindowTypeRow& row : kWindowTypeTable) {
        std::string text;
        describeWindowType(std::string(1, row.key), text);
        EXPECT_EQ(text, describedText(row)) << row.key;
    }
}

}  // namespace
}  // namespace zem::calc
