// The shared screen pieces (texts, places, colours), the tones, the key waits and the timed
// pause.
#include "console/shared_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/keyboard_ops.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "tests/support/screen_places.h"

namespace zem::console {
namespace {

namespace places = test::places;

// Attribute byte with the background in the high nibble and the foreground in the low one: 0x4F is
// white (15) on red (4), the value attributeFor(15, 4) gives in the text output tests.
constexpr std::uint8_t kWhiteOnRed = 0x4F;
constexpr std::uint8_t kNormal = 0x07;

class SharedOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The region is set before STATUS is printed on row 25; the tests then check that clears
        // and scrolls of the work area leave that row alone.
        setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
        printAt(25, 1, "STATUS");
    }
    host::ScriptedKeyboard& keyboard() {
        // static_cast does no check, so this holds only while the test host's keyboard really is a
        // ScriptedKeyboard; it gives access to scriptEmpty().
        return static_cast<host::ScriptedKeyboard&>(host.keyboard());
    }

    host::TestHost host;
    // Declared after host, so it is built after it and destroyed before it, and its reference
    // stays valid for its whole life.
    host::HostScope scope{host};
};

struct Placed {
    int row, col;
    std::string text;
    std::uint8_t attribute;
};

TEST_F(SharedOpsTest, FixedTextsComeAtTheirPlacesInTheirColours) {
    const std::string helpLegend = "  F1 for HELP  ";
    const std::string note = " Errors can be corrected at the View/Edit Section ";
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::vector<Placed> texts;
        std::uint8_t coloursAfter;
    };
    // coloursAfter is the attribute each routine leaves current: promptSelection keeps white on
    // red, promptCorrection falls back to 0x07, and each legend ends in the colour of its last
    // text.
    const std::vector<Case> cases = {
        {"showTitleBar",
         showTitleBar,
         {{1, 23, " ZEM ANALYSIS", kWhiteOnRed}, {2, 30, std::string(kTitleNotice), kWhiteOnRed}},
         kWhiteOnRed},
        {"promptSelection",
         promptSelection,
         {{24, 29, " Make your selection.... ", kWhiteOnRed}},
         kWhiteOnRed},
        {"promptCorrection",
         promptCorrection,
         {{23, 6, "Check the above data for errors, enter the desired item to correct,",
           kWhiteOnRed},
          {24, 25, "or press [ENTER] to continue.", kWhiteOnRed}},
         kNormal},
        {"showKeyLegend",
         showKeyLegend,
         {{24, 1, "[ESC] to PREV", kWhiteOnRed}, {24, 68, "[F10] to QUIT", kWhiteOnRed}},
         kWhiteOnRed},
        {"showChoiceLegend",
         showChoiceLegend,
         {{23, 32, helpLegend, 0x82}, {19, 16, note, 0x06}},
         0x06},
        {"showNumberLegend",
         showNumberLegend,
         {{23, 32, helpLegend, 0x82},
          {19, 15, note, 0x05},
          {24, 20, " Enter the desired <<NUMERICAL>> amount ", kNormal}},
         kNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a cleared black-on-black area, so any cell the routine leaves alone
        // has attribute 0x00, and with white on red current, so the final check shows whether the
        // routine changed the colours.
        setColours(kBlack, kBlack);
        clearTextArea();
        setCurrentAttribute(kWhiteOnRed);
        c.operation();
        for (const Placed& p : c.texts) {
            // For example ' Make your selection.... ' is 25 characters at column 29, so last is 29
            // + 25 - 1 = 53.
            const int last = p.col + static_cast<int>(p.text.size()) - 1;
            EXPECT_EQ(host.text(p.row, p.col, static_cast<int>(p.text.size())), p.text);
            EXPECT_EQ(host.cell(p.row, p.col).attribute, p.attribute) << p.text;
            EXPECT_EQ(host.cell(p.row, last).attribute, p.attribute) << p.text;
            // Nothing spills beyond the text.
            if (p.col > 1) {
                EXPECT_EQ(host.cell(p.row, p.col - 1).attribute, 0x00) << p.text;
            }
            if (last < 80) {
                // '[F10] to QUIT' is 13 characters at column 68 and ends at 80, so its right
                // neighbour is off the row and is skipped; '[ESC] to PREV' at column 1 likewise
                // skips its left one.
                EXPECT_EQ(host.cell(p.row, last + 1).attribute, 0x00) << p.text;
            }
        }
        EXPECT_EQ(currentAttribute(), c.coloursAfter);
    }
}

TEST_F(SharedOpsTest, TitleNoticeIsTwentyCharacters) {
    EXPECT_EQ(kTitleNotice.size(), 20U);
}

TEST_F(SharedOpsTest, OpenScreenClearsTheWorkAreaOnlyAndBlips) {
    printAt(10, 10, "OLD");
    setColours(kLightGrey, kBlue);
    // With light grey on blue current, the cleared cell at row 24, column 80 becomes 0x17; the old
    // text goes, the title is redrawn, and STATUS on row 25 is kept.
    openScreen();
    EXPECT_EQ(host.text(10, 10, 3), "   ");
    EXPECT_EQ(host.cell(24, 80).attribute, 0x17);
    EXPECT_EQ(host.at(places::title), " ZEM ANALYSIS");
    EXPECT_EQ(host.text(25, 1, 6), "STATUS");
    EXPECT_EQ(host.recordingSpeaker().tones, (std::vector<host::Tone>{{150, 1}, {300, 1}}));
}

TEST_F(SharedOpsTest, WarningScreensWarbleAndEndInNormalColours) {
    std::vector<host::Tone> warble;
    for (int i = 0; i < 5; ++i) warble.insert(warble.end(), {{500, 1}, {300, 1}});
    for (const auto& warn : {warnNotNegative, warnNotZero}) {
        // Cleared each round so each warning's tones are compared on their own; starting in white
        // on red makes the kNormal check mean something.
        host.recordingSpeaker().tones.clear();
        setColours(kWhite, kRed);
        printAt(10, 10, "OLD");
        warn();
        EXPECT_EQ(host.text(10, 10, 3), "   ");
        EXPECT_EQ(host.at(places::title), " ZEM ANALYSIS");
        EXPECT_EQ(host.recordingSpeaker().tones, warble);
        EXPECT_EQ(currentAttribute(), kNormal);
    }
}

TEST_F(SharedOpsTest, PressAnyKeyDropsTypeAheadThenWaitsForAKey) {
    host.typeAhead("xyz");
    // 'xyz' is already waiting when pressAnyKey starts, while 'q' is scripted to come 2.0 virtual
    // seconds later. An elapsed time of at least 2.0 shows the waiting keys were dropped rather
    // than read, scriptEmpty shows 'q' was taken, and the empty poll shows nothing of 'xyz' is
    // left.
    host.press(host::charKey('q'), 2.0);
    setColours(kWhite, kBlue);
    pressAnyKey();
    EXPECT_EQ(host.at(places::pressAnyKey), " Press any key to continue... ");
    EXPECT_EQ(host.cell(24, 26).attribute, 0x1F);
    EXPECT_FALSE(host.screen().cursor().visible);
    EXPECT_GE(host.virtualClock().elapsed(), 2.0);
    EXPECT_TRUE(keyboard().scriptEmpty());
    EXPECT_FALSE(host.keyboard().poll().has_value());
}

TEST_F(SharedOpsTest, DedicationWaitsForAKeyAfterItsTexts) {
    host.type(" ");
    showDedication();
    EXPECT_EQ(host.at(places::title), " ZEM ANALYSIS");
    // At each place the cell before is blank and the cell itself is not, so each dedication line
    // starts exactly at that column.
    for (const auto& [row, col] : {std::pair{5, 18}, {12, 17}, {14, 17}, {16, 17}}) {
        EXPECT_EQ(host.text(row, col - 1, 1), " ") << row;
        EXPECT_NE(host.text(row, col, 1), " ") << row;
    }
    EXPECT_EQ(host.at(places::pressAnyKey), " Press any key to continue... ");
    EXPECT_TRUE(keyboard().scriptEmpty());
}

TEST_F(SharedOpsTest, CapsLockAndFlush) {
    capsLockOn();
    EXPECT_TRUE(host.keyboard().capsLock());
    capsLockOff();
    EXPECT_FALSE(host.keyboard().capsLock());
    host.typeAhead("ab");
    flushTypeAhead();
    EXPECT_FALSE(host.keyboard().poll().has_value());
}

TEST(TonesTest, TunesAreOneTickNotes) {
    host::TestHost host;
    host::HostScope scope{host};
    playTones({{300}, {150}, {300}});
    EXPECT_EQ(host.recordingSpeaker().tones,
              (std::vector<host::Tone>{{300, 1}, {150, 1}, {300, 1}}));
}

TEST(PauseSecondsTest, EndsOnTimeAcrossMidnight) {
    const double tick = 1.0 / host::kTicksPerSecond;
    struct Case {
        double start, seconds, end;
    };
    // Seconds since midnight wrap at 86400: 86399 + 3 = 86402 reads as 2.0, and 86399.99 + 0.02 =
    // 86400.01 reads as 0.01.
    const Case cases[] = {
        {36000.0, 3.0, 36003.0},  // an ordinary pause
        {86399.0, 3.0, 2.0},      // a second before midnight
        {86397.0, 3.0, 0.0},      // ends at midnight exactly
        {86399.99, 0.02, 0.01},   // ends just after midnight
        {36000.0, 0.0, 36000.0},  // nothing to wait
    };
    for (const Case& c : cases) {
        host::TestHost host;
        host::HostScope scope{host};
        host.virtualClock().set({2026, 12, 12}, c.start);
        pauseSeconds(c.seconds);
        const double now = host.virtualClock().secondsSinceMidnight();
        // The end may be up to one tick late, with 1e-6 allowed below for rounding; the elapsed
        // bound shows that a pause across midnight still lasts only its own seconds.
        EXPECT_GE(now, c.end - 1e-6) << c.start << " + " << c.seconds;
        EXPECT_LT(now, c.end + tick) << c.start << " + " << c.seconds;
        EXPECT_LT(host.virtualClock().elapsed(), c.seconds + tick);
    }
}

TEST(PauseSecondsTest, KeysTypedMeanwhileStayInTheBuffer) {
    host::TestHost host;
    host::HostScope scope{host};
    host.typeAhead("k");
    // The waiting 'k' must still be there afterwards: pauseSeconds does not read or drop keys.
    pauseSeconds(1.0);
    const auto key = host.keyboard().poll();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, 'k');
}

}  // namespace
}  // namespace zem::console
