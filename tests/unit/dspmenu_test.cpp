// The View/Edit menu: every value of both pages at its place and colour, the items and the
// screens they re-open, the loads calculated again after each visit, the moves between the
// pages and which way the menu is left.
#include "calc/dspmenu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "calc/calcs.h"
#include "calc/window_tables.h"
#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/session.h"
#include "console/text_output.h"
#include "tests/support/marker_library.h"

namespace zem::calc {
namespace {

using console::Flow;
using Strings = std::vector<std::string>;

constexpr std::uint8_t kLightGrey = 0x07;
constexpr std::uint8_t kCyan = 0x03;
constexpr std::uint8_t kYellow = 0x0E;
// The columns of the marker row that hold the screen names: the glazing menu draws its own
// legend further along the row.
constexpr int kMarkerWidth = 24;

// An office of 160 ft perimeter and 8 ft walls, 8 windows, 2 doors and 1600 sq ft, designed for
// -5 degrees outside in winter and 95 in summer; every choice is a key of its table.
AnalysisRecord sampleOffice() {
    AnalysisRecord r;
    r.analysisType = "C";
    r.analysisDate = "12-12-2026";
    r.clientName = "Hot Springs Bakery";
    r.winterOutsideTemp = -5;
    r.winterInsideTemp = 72;
    r.summerOutsideTemp = 95;
    r.summerInsideTemp = 75;
    r.perimeter = 160;
    r.wallHeight = 8;
    r.floorSpace = 1600;
    r.wallFactor = 0.07F;
    r.wallText = " Frame wall w/R-11. ";
    r.windowCountNorth = 2;
    r.windowCountEW = 4;
    r.windowCountSouth = 2;
    r.windowCountTotal = 8;
    r.windowType = "A";
    r.windowHeatFactor = 1.505F;
    r.windowCoolFactorNorth = 30;
    r.windowCoolFactorNorthEW = 65;
    r.windowCoolFactorEW = 90;
    r.windowCoolFactorSouthEW = 80;
    r.windowCoolFactorSouth = 50;
    r.doorCount = 2;
    r.doorType = "A";
    r.doorHeatFactor = 0.713F;
    r.doorCoolFactor = 0.46F;
    r.floorType = "B";
    r.floorHeatFactor = 0.312F;
    r.floorCoolFactor = 0;
    r.ceilingType = "B";
    r.ceilingHeatFactor = 0.053F;
    r.ceilingCoolFactor = 0.053F;
    r.ceilingInsulationText = "R-19. ";
    r.personCount = 4;
    r.equipmentCount = 3;
    r.lightCount = 12;
    return r;
}

AnalysisRecord sampleHouse() {
    AnalysisRecord r = sampleOffice();
    r.analysisType = "R";
    return r;
}

// The loads the record's values give.
AnalysisRecord withLoads(AnalysisRecord record) {
    calculateLoads(record);
    return record;
}

// A text at a place, every cell of it in one colour.
struct Shown {
    int row;
    int col;
    std::string text;
    std::uint8_t attribute;
};

void expectShown(const host::ScreenSnapshot& screen, const std::vector<Shown>& expected) {
    for (const Shown& s : expected) {
        SCOPED_TRACE("row " + std::to_string(s.row) + " col " + std::to_string(s.col));
        const int length = static_cast<int>(s.text.size());
        EXPECT_EQ(screen.text(s.row, s.col, length), s.text);
        for (int i = 0; i < length; ++i) {
            EXPECT_EQ(screen.cell(s.row, s.col + i).attribute, s.attribute) << "offset " << i;
        }
    }
}

class ViewEditMenuTest : public ::testing::Test {
protected:
    // Every screen the menu and its entry screens draw is its own name, so that a test sees
    // which was shown.
    ViewEditMenuTest() {
        library.writeLibrary("zemscrns.slb", {"edmenu1",        "edmenu2",
                                              "winteroutside",  "winterinside",
                                              "summeroutside",  "summerinside",
                                              "perimeterinput", "wallheigth",
                                              "doornum",        "floorspace",
                                              "personsinput",   "dateinput",
                                              "equipmntinput",  "lightsinput",
                                              "windowtype3",    "winnumnorth",
                                              "floortype",      "hardwood",
                                              "concrete",       "ceiltype",
                                              "ceilvent",       "wallinsulatedyesorno",
                                              "wallwithins",    "doortype",
                                              "exitzem"});
    }
    void SetUp() override {
        console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
    }

    // Runs the menu on the record until the script leaves it; returns which way it was left.
    Flow runMenu(AnalysisRecord& record) {
        const Flow flow = viewEditMenu(record);
        EXPECT_TRUE(static_cast<host::ScriptedKeyboard&>(host.keyboard()).scriptEmpty());
        return flow;
    }
    // The library screens shown at each wait for a key.
    Strings screensWaitedOn() const {
        return test::markersOf(host.keyWaits, test::kMarkerRow, kMarkerWidth);
    }

    test::MarkerDirectory library;
    host::TestHost host;
    host::HostScope scope{host};
    console::Session session;
};

// --- the pages -------------------------------------------------------------------------------

TEST_F(ViewEditMenuTest, FirstPageShowsEveryValueInItsPlace) {
    // Esc is the only key, so there is exactly one wait, on the first page, after which the menu
    // is left back.
    AnalysisRecord record = sampleOffice();
    host.type("{Esc}");
    (void)runMenu(record);
    ASSERT_EQ(host.keyWaits.size(), 1U);
    const host::ScreenSnapshot& page = host.keyWaits[0];
    EXPECT_EQ(test::markerOf(page), "edmenu1");
    EXPECT_TRUE(page.capsLock);
    // The differences are derived, not stored: heating is 72 - (-5) = 77, and cooling is 75 - 95 =
    // -20, shown as 20.
    expectShown(
        page,
        {
            {4, 54, "-5 degrees.", kLightGrey},
            {5, 54, " 72 degrees.", kLightGrey},
            {6, 54, " 77 degrees.", kCyan},  // heating difference
            {8, 54, " 95 degrees.", kLightGrey},
            {9, 54, " 75 degrees.", kLightGrey},
            // the cooling difference is shown as a positive number
            {10, 54, " 20 degrees.", kCyan},
            {12, 54, " 160 feet.", kLightGrey},
            {13, 54, " 8 feet. ", kLightGrey},
            {14, 54, " 2 ", kLightGrey},
            {15, 54, " 1600 square feet.", kLightGrey},
            {16, 54, " 4 ", kLightGrey},
            {18, 55, "Hot Springs Bakery", kLightGrey},
            {19, 55, "12-12-2026", kLightGrey},
            {21, 10, " L.   Number of office equipment ----------> 3 units", kLightGrey},
            {22, 10, " M.   Number of lights --------------------> 12 units", kLightGrey},
            {23, 6, "Check the above data for errors, enter the desired item to correct,", kYellow},
            {24, 1, "[ESC] to PREV", kLightGrey},
            {24, 25, "or press [ENTER] to continue.", kYellow},
            {24, 68, "[F10] to QUIT", kLightGrey},
        });
}

TEST_F(ViewEditMenuTest, SecondPageShowsEveryChoiceWithItsFactors) {
    AnalysisRecord record = sampleOffice();
    // The first Enter moves to the second page and the second Enter leaves forward, so wait 1 is
    // the second page.
    host.type("{Enter}{Enter}");
    (void)runMenu(record);
    ASSERT_EQ(host.keyWaits.size(), 2U);
    const host::ScreenSnapshot& page = host.keyWaits[1];
    EXPECT_EQ(test::markerOf(page), "edmenu2");
    EXPECT_TRUE(page.capsLock);
    // Row 7 starts at column 1 with 16 blanks, then the five windowCoolFactor values of
    // sampleOffice, each in brackets and in field order.
    const std::string coolFactors =
        std::string(16, ' ') + "[ 30 ]       [ 65 ]         [ 90 ]        [ 80 ]      [ 50 ]";
    // Factors lose their leading zero (0.312 is drawn as " .312 ") and a zero factor is drawn as "
    // 0 ".
    expectShown(
        page,
        {
            {4, 33, "Single glazed, plain, no storm. ", kLightGrey},
            {5, 32, " 1.505 ", kCyan},
            {7, 1, coolFactors, kCyan},
            {8, 32, " 8 ", kLightGrey},
            {9, 33, "Over uncond. basement/enclosed crawl. ", kLightGrey},
            {10, 32, " .312 ", kCyan},
            {11, 32, " 0 ", kCyan},
            {12, 33, "Ceiling under/vent. attic/uncond. room. ", kLightGrey},
            {13, 33, "R-19. ", kLightGrey},
            {14, 32, " .053 ", kCyan},
            {15, 32, " .053 ", kCyan},
            {16, 33, " Frame wall w/R-11. ", kLightGrey},
            {17, 32, " .07 ", kCyan},
            {18, 33, "Solid wood, no storm.", kLightGrey},
            {19, 32, " .713 ", kCyan},
            {20, 32, " .46 ", kCyan},
            {23, 6, "Check the above data for errors, enter the desired item to correct,", kYellow},
            // the legend keeps the colours of the last factor
            {24, 1, "[ESC] to PREV", kCyan},
            {24, 25, "or press [ENTER] to continue.", kYellow},
            {24, 68, "[F10] to QUIT", kCyan},
        });
}

TEST_F(ViewEditMenuTest, LongTextsStayInTheirRows) {
    AnalysisRecord record = sampleOffice();
    // The name is 40 characters but only 26 fit between column 55 and column 80.
    record.clientName = std::string(40, 'N');
    record.analysisDate = std::string(200, 'D');
    record.wallText = std::string(300, 'W');  // as only a damaged file can bring
    host.type("{Enter}{Enter}");
    (void)runMenu(record);
    // Row 19 columns 1-54 must stay blank, so the cut client name does not run into the next row.
    // Row 20 must stay blank, so the 200-character date does not either.
    const host::ScreenSnapshot& first = host.keyWaits[0];
    EXPECT_EQ(first.text(18, 55, 26), std::string(26, 'N'));
    EXPECT_EQ(first.text(19, 1, 54), std::string(54, ' '));
    EXPECT_EQ(first.text(19, 55, 26), std::string(26, 'D'));
    EXPECT_EQ(first.text(20, 1, 80), std::string(80, ' '));
    EXPECT_EQ(test::markerOf(first), "edmenu1");  // nothing scrolled
    // A description may run on into the next row, never further.
    const host::ScreenSnapshot& second = host.keyWaits[1];
    // 300 characters give 48 in row 16 (columns 33-80) and 31 in row 17 (columns 1-31). The factor
    // at column 32 is still drawn, and row 18 keeps the door text.
    EXPECT_EQ(second.text(16, 33, 48), std::string(48, 'W'));
    EXPECT_EQ(second.text(17, 1, 31), std::string(31, 'W'));
    EXPECT_EQ(second.text(17, 32, 5), " .07 ");
    EXPECT_EQ(second.text(18, 33, 21), "Solid wood, no storm.");
}

TEST_F(ViewEditMenuTest, ChoiceKeysOutsideTheTablesShowNoDescription) {
    AnalysisRecord record = sampleOffice();
    // Each key misses its table in a different way: "Z" is unlisted, the floor key is empty, "BB"
    // has two letters and "a" is lower case. The matching is exact.
    record.windowType = "Z";
    record.floorType.clear();
    record.ceilingType = "BB";
    record.doorType = "a";
    host.type("{Enter}{Enter}");
    (void)runMenu(record);
    const host::ScreenSnapshot& page = host.keyWaits[1];
    // Rows 4, 9, 12 and 18 are where the window, floor, ceiling and door descriptions appear.
    for (const int row : {4, 9, 12, 18}) EXPECT_EQ(page.text(row, 33, 48), std::string(48, ' '));
}

// Each describe function writes the text only for a key in its list. Any other key, including
// lower case, two letters or empty, leaves the text as it was.
TEST(ReviewDescriptions, EveryKeyHasItsTextAndOtherKeysKeepTheOldOne) {
    using Describe = void (*)(std::string_view, std::string&);
    struct Case {
        Describe describe;
        const char* key;
        const char* expected;
    };
    for (const Case& c : {
             Case{describeFloorType, "A", "Over cond. area. "},
             Case{describeFloorType, "B", "Over uncond. basement/enclosed crawl. "},
             Case{describeFloorType, "C", "Over uncond. garage/open crawl. "},
             Case{describeFloorType, "D", "Concrete slab/grade. "},
             Case{describeFloorType, "E", "Concrete slab/grade w/warm air duct. "},
             Case{describeFloorType, "F", "Basement. "},
             Case{describeFloorType, "G", "old"},
             Case{describeCeilingType, "A", "Ceiling under/cond. space. "},
             Case{describeCeilingType, "B", "Ceiling under/vent. attic/uncond. room. "},
             Case{describeCeilingType, "C", "Roof on exposed beams or rafters. "},
             Case{describeCeilingType, "D", "Roof/ceiling combination, no attic space. "},
             Case{describeCeilingType, "E", "old"},
             Case{describeCeilingType, "", "old"},
             Case{describeDoorType, "A", "Solid wood, no storm."},
             Case{describeDoorType, "B", "Solid wood, w/storm."},
             Case{describeDoorType, "C", "Metal, fiber core, no storm."},
             Case{describeDoorType, "D", "Metal, fiber core, w/storm."},
             Case{describeDoorType, "E", "Metal, urethane core, no storm."},
             Case{describeDoorType, "F", "Metal, urethane core, w/storm."},
             Case{describeDoorType, "G", "Metal, polystyrene core, no storm."},
             Case{describeDoorType, "H", "Metal, polystyrene core, w/storm."},
             Case{describeDoorType, "h", "old"},
             Case{describeDoorType, "AB", "old"},
         }) {
        SCOPED_TRACE(c.key);
        // "old" as the starting text shows whether the function wrote anything.
        std::string text = "old";
        c.describe(c.key, text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(ViewEditMenuTest, FirstPageIsClearedInTheNormalColoursWhateverCameBefore) {
    // Entered in other colours, back after a declined exit (which leaves red behind) and back
    // from the second page (which leaves cyan).
    console::setColours(console::kYellow, console::kBlue);
    AnalysisRecord record = sampleOffice();
    // F10 opens the exit screen and N declines it. Enter goes to the second page, Esc returns to
    // the first page, and the last Esc leaves back.
    host.type("{F10}N{Enter}{Esc}{Esc}");
    EXPECT_EQ(runMenu(record), Flow::kBack);
    ASSERT_EQ(screensWaitedOn(), Strings({"edmenu1", "exitzem", "edmenu1", "edmenu2", "edmenu1"}));
    // Waits 0, 2 and 4 are the first page as drawn on entry, after the declined exit and after Esc
    // from the second page.
    for (const std::size_t wait : {0U, 2U, 4U}) {
        SCOPED_TRACE(wait);
        const host::ScreenSnapshot& page = host.keyWaits[wait];
        for (const int row : {1, 22}) {
            // Column 80 of rows 1 and 22 shows that the clear reached the right edge in light
            // grey, not in the yellow and blue set before.
            EXPECT_EQ(page.cell(row, 80), (host::Cell{' ', kLightGrey})) << "row " << row;
        }
    }
}

// --- items -----------------------------------------------------------------------------------

TEST_F(ViewEditMenuTest, EveryItemOpensItsScreensAndComesBackToItsPage) {
    struct Case {
        const char* name;
        std::string keys;  // from the first page, ending on a page of the menu
        Strings screens;
    };
    // Each key string ends on a page of the menu. The last entry of screens tells on which page,
    // and so which key will leave the menu.
    const std::vector<Case> cases = {
        {"A", "A{Esc}", {"edmenu1", "winteroutside", "edmenu1"}},
        {"B", "B{Esc}", {"edmenu1", "winterinside", "edmenu1"}},
        {"C", "C{Esc}", {"edmenu1", "summeroutside", "edmenu1"}},
        {"D", "D{Esc}", {"edmenu1", "summerinside", "edmenu1"}},
        {"E", "E{Esc}", {"edmenu1", "perimeterinput", "edmenu1"}},
        {"F", "F{Esc}", {"edmenu1", "wallheigth", "edmenu1"}},
        {"G", "G{Esc}", {"edmenu1", "doornum", "edmenu1"}},
        {"H", "H{Esc}", {"edmenu1", "floorspace", "edmenu1"}},
        {"I", "I{Esc}", {"edmenu1", "personsinput", "edmenu1"}},
        {"J", "JY", {"edmenu1", "", "edmenu1"}},  // no library screen
        {"K", "K{Esc}", {"edmenu1", "dateinput", "edmenu1"}},
        {"L", "L{Esc}", {"edmenu1", "equipmntinput", "edmenu1"}},
        {"M", "M{Esc}", {"edmenu1", "lightsinput", "edmenu1"}},
        {"F10 1", "{F10}N", {"edmenu1", "exitzem", "edmenu1"}},
        {"2 A", "{Enter}A{Esc}", {"edmenu1", "edmenu2", "windowtype3", "edmenu2"}},
        {"2 B", "{Enter}B{Esc}", {"edmenu1", "edmenu2", "winnumnorth", "edmenu2"}},
        // the construction screen follows even when the type screen is left with Esc
        {"2 C", "{Enter}C{Esc}{Esc}", {"edmenu1", "edmenu2", "floortype", "hardwood", "edmenu2"}},
        {"2 D", "{Enter}D{Esc}{Esc}", {"edmenu1", "edmenu2", "ceiltype", "ceilvent", "edmenu2"}},
        {"2 E", "{Enter}E{Esc}", {"edmenu1", "edmenu2", "ceilvent", "edmenu2"}},
        {"2 F", "{Enter}F{Esc}", {"edmenu1", "edmenu2", "wallinsulatedyesorno", "edmenu2"}},
        {"2 G", "{Enter}G{Esc}", {"edmenu1", "edmenu2", "doortype", "edmenu2"}},
        {"F10 2", "{Enter}{F10}N", {"edmenu1", "edmenu2", "exitzem", "edmenu2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Waits are cleared per case, so screensWaitedOn holds only this case's screens.
        host.keyWaits.clear();
        AnalysisRecord record = sampleOffice();
        // The loads come from an untouched copy, so an item left with Esc must still leave the
        // record with freshly calculated loads.
        const AnalysisRecord expected = withLoads(record);
        host.type(c.keys);
        const bool onSecondPage = c.screens.back() == "edmenu2";
        // From the second page Enter leaves forward; from the first page Esc leaves back.
        host.type(onSecondPage ? "{Enter}" : "{Esc}");
        EXPECT_EQ(runMenu(record), onSecondPage ? Flow::kForward : Flow::kBack);
        EXPECT_EQ(screensWaitedOn(), c.screens);
        // Nothing was changed, but the loads were worked out again.
        EXPECT_EQ(record.heatingLoad, expected.heatingLoad);
        EXPECT_EQ(record.coolingLoad, expected.coolingLoad);
    }
}

TEST_F(ViewEditMenuTest, KeysThatNameNothingLeaveThePageAsItIs) {
    // A residential building offers no equipment and lights.
    AnalysisRecord house = sampleHouse();
    // L and M are not items for an "R" record, N is past the last item, and "a", "1", F1 and Up
    // name nothing. Each of the 8 keys is one more wait on edmenu1.
    host.type("LMNa1{F1}{Up}{Esc}");
    (void)runMenu(house);
    EXPECT_EQ(screensWaitedOn(), Strings(8, "edmenu1"));
    // Rows 21 and 22 are where the office record shows equipment and lights; for the house they
    // are blank.
    EXPECT_EQ(host.keyWaits[0].row(21), std::string(80, ' '));
    EXPECT_EQ(host.keyWaits[0].row(22), std::string(80, ' '));
    EXPECT_EQ(host.recordingSpeaker().tones.size(), 2U);  // one blip: the page was drawn once

    host.keyWaits.clear();
    AnalysisRecord office = sampleOffice();
    // On the second page H is past the last item G, "g" is lower case and F1 is ignored. The 5
    // keys give five waits.
    host.type("{Enter}Hg{F1}{Enter}");
    (void)runMenu(office);
    EXPECT_EQ(screensWaitedOn(), Strings({"edmenu1", "edmenu2", "edmenu2", "edmenu2", "edmenu2"}));
}

// --- corrections -----------------------------------------------------------------------------

TEST_F(ViewEditMenuTest, CorrectionsAreShownAndTheLoadsFollowThem) {
    struct Case {
        const char* name;
        std::string keys;  // from the first page to the page the correction returns to
        void (*change)(AnalysisRecord&);
        Shown shownAfter;
    };
    // A winter outside value of 20 makes the heating difference 72 - 20 = 52. The trailing blank
    // in "Zo " shows that the old name's third letter was cleared.
    const std::vector<Case> cases = {
        {"winter outside",
         "A20{Enter}",
         [](AnalysisRecord& r) { r.winterOutsideTemp = 20; },
         {6, 54, " 52 degrees.", kCyan}},
        {"equipment",
         "L5{Enter}",
         [](AnalysisRecord& r) { r.equipmentCount = 5; },
         {21, 10, " L.   Number of office equipment ----------> 5 units", kLightGrey}},
        {"client",
         "JN1Zo{Enter}Y",
         [](AnalysisRecord& r) { r.clientName = "Zo"; },
         {18, 55, "Zo ", kLightGrey}},
        {"door type",
         "{Enter}GC",
         [](AnalysisRecord& r) {
             r.doorType = "C";
             r.doorText = "Metal, fiber core, no storm.";
             r.doorHeatFactor = 0.843F;
             r.doorCoolFactor = 0.509F;
         },
         {18, 33, "Metal, fiber core, no storm.", kLightGrey}},
        {"floor type and construction",
         "{Enter}CDB",
         [](AnalysisRecord& r) {
             r.floorType = "D";
             r.floorHeatFactor = 0.41F;
             r.floorCoolFactor = 0;
         },
         {10, 32, " .41 ", kCyan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.keyWaits.clear();
        AnalysisRecord record = sampleOffice();
        AnalysisRecord expected = sampleOffice();
        c.change(expected);
        expected = withLoads(expected);
        // A key string that starts with Enter corrects an item of the second page.
        const bool onSecondPage = c.keys.starts_with("{Enter}");
        host.type(c.keys + "{Esc}");
        if (onSecondPage) host.type("{Esc}");  // back to the first page first
        EXPECT_EQ(runMenu(record), Flow::kBack);
        // On the first page the last wait is the redrawn page that Esc left. After a second-page
        // correction the last wait is the first page, and the one before it is the redrawn second
        // page.
        const std::size_t redrawn =
            onSecondPage ? host.keyWaits.size() - 2 : host.keyWaits.size() - 1;
        expectShown(host.keyWaits[redrawn], {c.shownAfter});
        // A correction made on the second page is kept after Esc back to the first.
        EXPECT_EQ(record.heatingLoad, expected.heatingLoad);
        EXPECT_EQ(record.coolingLoad, expected.coolingLoad);
        EXPECT_EQ(record.doorType, expected.doorType);
        EXPECT_EQ(record.floorType, expected.floorType);
        EXPECT_EQ(record.floorHeatFactor, expected.floorHeatFactor);
        EXPECT_EQ(record.clientName, expected.clientName);
    }
}

// --- leaving ---------------------------------------------------------------------------------

TEST_F(ViewEditMenuTest, EscAndEnterMoveBetweenThePagesAndSayWhichWayTheMenuWasLeft) {
    struct Case {
        const char* name;
        std::string keys;
        Flow flow;
        Strings screens;
    };
    for (const Case& c : {
             // Esc on the first page leaves back, and Enter on the second page leaves forward. Esc
             // on the second page returns to the first page, and Enter on the first page moves to
             // the second.
             Case{"back", "{Esc}", Flow::kBack, {"edmenu1"}},
             Case{"forward", "{Enter}{Enter}", Flow::kForward, {"edmenu1", "edmenu2"}},
             Case{"round",
                  "{Enter}{Esc}{Enter}{Enter}",
                  Flow::kForward,
                  {"edmenu1", "edmenu2", "edmenu1", "edmenu2"}},
             Case{"there and back",
                  "{Enter}{Esc}{Esc}",
                  Flow::kBack,
                  {"edmenu1", "edmenu2", "edmenu1"}},
         }) {
        SCOPED_TRACE(c.name);
        host.keyWaits.clear();
        AnalysisRecord record = sampleOffice();
        host.type(c.keys);
        EXPECT_EQ(runMenu(record), c.flow);
        EXPECT_EQ(screensWaitedOn(), c.screens);
    }
}

TEST_F(ViewEditMenuTest, EnterLeavesForwardAfterEscOnAFloorTypeWithNothingMoreToAsk) {
    // A floor over a conditioned area has no construction screen: the item ends on the type
    // screen's Esc, which must not carry over to the way the menu is left.
    for (const char* type : {"A", "F"}) {
        SCOPED_TRACE(type);
        host.keyWaits.clear();
        AnalysisRecord record = sampleOffice();
        record.floorType = type;
        // C opens the floor type screen and Esc ends the item there. Enter back on the second page
        // must then leave forward, not back.
        host.type("{Enter}C{Esc}{Enter}");
        EXPECT_EQ(runMenu(record), Flow::kForward);
        // No construction screen follows floortype for these two types, and the type is kept.
        EXPECT_EQ(screensWaitedOn(), Strings({"edmenu1", "edmenu2", "floortype", "edmenu2"}));
        EXPECT_EQ(record.floorType, type);
    }
}

}  // namespace
}  // namespace zem::calc
