// The residential-or-commercial menu and the date screen: the keys of each, today's date from
// the clock, a typed date kept whole, Caps Lock while waiting and typing, help and exit.
#include "calc/analysis_type_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/entry_patterns.h"
#include "console/host/key_notation.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/entry_screen_fixture.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

constexpr std::uint8_t kYellowOnBlue = 0x1E;

using Strings = std::vector<std::string>;

class TypeAndDateScreensTest : public test::EntryScreenTest {
protected:
    void SetUp() override {
        EntryScreenTest::SetUp();
        // Today becomes 25 December 1990 at 9 am (9 × 3600 seconds into the day), which is why the
        // date cases expect "12-25-1990".
        host.virtualClock().set({1990, 12, 25}, 9 * 3600.0);
    }
};

// --- analysis type -------------------------------------------------------------------------

TEST_F(TypeAndDateScreensTest, AnalysisTypeKeys) {
    // start is the type held before the call, keys is the script typed, and stored is what the
    // call must leave in the type.
    struct Case {
        const char* name;
        const char* start;
        const char* keys;
        const char* stored;
        Flow flow;
    };
    // All cases share one host and one set of hooks, so the single help case and the single
    // declined exit are checked together after the loop.
    const Case cases[] = {
        {"R", "C", "R", "R", kForward},
        {"C", "", "C", "C", kForward},
        {"Enter, lower case and other letters are ignored", "R", "{Enter}cAC", "C", kForward},
        {"Esc keeps", "C", "r{Esc}", "C", kBack},
        {"Esc on a first visit", "", "{Esc}", "", kBack},
        {"help, then a choice", "R", "{F1}C", "C", kForward},
        {"exit declined, then a choice", "C", "{F10}R", "R", kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Waits pile up on the shared host, so they are cleared for each case before the per-case
        // count is checked.
        host.keyWaits.clear();
        host.type(c.keys);
        std::string type = c.start;
        EXPECT_EQ(chooseAnalysisType(type), c.flow);
        EXPECT_EQ(type, c.stored);
        EXPECT_FALSE(host.keyboard().capsLock());
        for (const host::ScreenSnapshot& wait : host.keyWaits) EXPECT_TRUE(wait.capsLock);
        // Every scripted key is read at a wait of its own, ignored keys included. For example,
        // "{Enter}cAC" gives four waits.
        EXPECT_EQ(host.keyWaits.size(), host::keysFromNotation(c.keys).size());
    }
    EXPECT_EQ(helpTopics, Strings{"commercialapp1A"});
    EXPECT_EQ(exits, 1);
}

// --- analysis date -------------------------------------------------------------------------

TEST_F(TypeAndDateScreensTest, TodaysDateIsMonthDayYear) {
    struct Case {
        host::CalendarDate date;
        const char* text;
    };
    for (const Case& c : {Case{{1990, 12, 25}, "12-25-1990"}, Case{{2026, 3, 7}, "03-07-2026"}}) {
        // Month and day are padded to two digits: 7 March 2026 gives "03-07-2026".
        host.virtualClock().set(c.date, 0);
        EXPECT_EQ(todaysDate(), c.text);
    }
}

TEST_F(TypeAndDateScreensTest, DateKeys) {
    struct Case {
        const char* name;
        const char* start;
        const char* keys;
        const char* stored;
        Flow flow;
        bool capsLockAfter;
    };
    // Esc leaves Caps Lock on, as it was while waiting, and every other way out turns it off. Any
    // key other than Enter, Esc and an upper-case U starts a typed date, with that key as the
    // first character.
    const Case cases[] = {
        {"first visit, Enter takes today", "", "{Enter}", "12-25-1990", kForward, false},
        {"first visit, Esc leaves today", "", "{Esc}", "12-25-1990", kBack, true},
        {"Enter keeps a loaded date", "01-02-1989", "{Enter}", "01-02-1989", kForward, false},
        {"U takes today", "01-02-1989", "U", "12-25-1990", kForward, false},
        {"Esc keeps", "01-02-1989", "{Esc}", "01-02-1989", kBack, true},
        {"typed with commas, kept whole", "01-02-1989", "12/5/90, Tuesday{Enter}",
         "12/5/90, Tuesday", kForward, false},
        {"lower-case u starts a typed date", "01-02-1989", "upcoming{Enter}", "upcoming", kForward,
         false},
        {"a blank starts one too", "x", " {Enter}", " ", kForward, false},
        {"Backspace while typing", "x", "5/1/9{Backspace}91{Enter}", "5/1/91", kForward, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Caps Lock is reset for each case, because the Esc cases leave it on.
        host.keyboard().setCapsLock(false);
        host.type(c.keys);
        std::string date = c.start;
        EXPECT_EQ(enterAnalysisDate(date), c.flow);
        EXPECT_EQ(date, c.stored);
        EXPECT_EQ(host.keyboard().capsLock(), c.capsLockAfter);
    }
}

TEST_F(TypeAndDateScreensTest, DateScreenShowsTodayAndTheDate) {
    host.type("{Enter}");
    std::string date;
    EXPECT_EQ(enterAnalysisDate(date), kForward);
    // The first wait comes before any key is read, so it shows the screen as first drawn.
    const host::ScreenSnapshot& shown = host.keyWaits.front();
    EXPECT_EQ(shown.text(11, 34, 12), " 12-25-1990 ");
    EXPECT_EQ(shown.cell(11, 34).attribute, kYellowOnBlue);
    EXPECT_EQ(shown.text(13, 24, 31), " Analysis date: [ 12-25-1990 ] ");
    EXPECT_EQ(shown.cell(13, 54).attribute, kYellowOnBlue);
    EXPECT_TRUE(shown.capsLock);

    // A second call on the same host: the old waits are cleared so front() is this call's first
    // screen.
    host.keyWaits.clear();
    host.type("{Enter}");
    date = "Christmas, 1990";
    EXPECT_EQ(enterAnalysisDate(date), kForward);
    EXPECT_EQ(host.keyWaits.front().text(13, 24, 36), " Analysis date: [ Christmas, 1990 ] ");
}

TEST_F(TypeAndDateScreensTest, TypedDateEchoesOnRow21WithCapsLockOnUntilTheLineEnds) {
    host.type("12/5/90, Tuesday{Enter}");
    std::string date = "01-02-1989";
    EXPECT_EQ(enterAnalysisDate(date), kForward);
    EXPECT_EQ(date, "12/5/90, Tuesday");
    // The line has 16 characters plus Enter, 17 keys in all. Its first key is read at the screen's
    // own wait.
    ASSERT_EQ(host.keyWaits.size(), 17U);  // the first key, then the rest of the line
    for (const host::ScreenSnapshot& wait : host.keyWaits) EXPECT_TRUE(wait.capsLock);
    EXPECT_FALSE(host.keyboard().capsLock());
    // The second wait comes after "1" was echoed, so the cursor stands one column past it, at 37.
    const host::ScreenSnapshot& typing = host.keyWaits[1];
    EXPECT_EQ(typing.text(21, 36, 2), "1 ");
    EXPECT_EQ(typing.cell(21, 36).attribute, 0x07);  // normal colours
    EXPECT_EQ(typing.cursor, (host::CursorState{21, 37, true}));
    EXPECT_EQ(typing.at(places::helpLegend), std::string(15, ' '));  // the F1 legend is gone
    // After Enter the whole typed line is left on row 21, where it was echoed.
    EXPECT_EQ(host.text(21, 36, 16), "12/5/90, Tuesday");
}

TEST_F(TypeAndDateScreensTest, DateHelpAndExitRedrawTheScreen) {
    host.type("{F1}{F10}U");
    std::string date = "01-02-1989";
    EXPECT_EQ(enterAnalysisDate(date), kForward);
    EXPECT_EQ(date, "12-25-1990");
    EXPECT_EQ(helpTopics, Strings{"datehlp"});
    EXPECT_EQ(exits, 1);
    // There is one wait for each of F1, F10 and U. Each shows row 5 blank, so the hooks' marks
    // were wiped by a redraw, and the old date is shown until U takes today.
    ASSERT_EQ(host.keyWaits.size(), 3U);
    for (const host::ScreenSnapshot& wait : host.keyWaits) {
        EXPECT_EQ(wait.text(13, 24, 31), " Analysis date: [ 01-02-1989 ] ");
        EXPECT_EQ(wait.text(5, 1, 4), "    ");
        EXPECT_TRUE(wait.capsLock);
    }
}

}  // namespace
}  // namespace zem::calc
