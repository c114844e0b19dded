// The door screens: the count and its rule, every door type key, the current-type line and its
// column, the type kept from one visit to the next, Caps Lock, help and exit.
#include "calc/doors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/entry_screen_fixture.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

// The note expected in its fixed place on the door type screen.
constexpr const char* kViewEditNote = " Errors can be corrected at the View/Edit Section ";

// Attribute byte expected on the highlighted current-count and current-type lines.
constexpr std::uint8_t kYellowOnBlue = 0x1E;

using Strings = std::vector<std::string>;

using DoorScreensTest = test::EntryScreenTest;

// The four values chooseDoorType reads and writes through its references. The defaulted ==
// compares all four.
struct Door {
    std::string type;
    std::string text;
    float heat = 0;
    float cool = 0;
    bool operator==(const Door&) const = default;
};

// Lets gtest print a Door in failure messages.
std::ostream& operator<<(std::ostream& out, const Door& door) {
    return out << '"' << door.type << "\" \"" << door.text << "\" " << door.heat << ' '
               << door.cool;
}

// The door type screen on a door: the door as it left the screen, and which way it was left.
struct Chosen {
    Door door;
    console::Flow flow;
};

// `door` is a copy, so the caller's Door is unchanged. The screen writes into the copy, which is
// returned along with the flow.
Chosen chooseFrom(Door door) {
    const console::Flow flow = chooseDoorType(door.type, door.text, door.heat, door.cool);
    return {door, flow};
}

// --- door count ----------------------------------------------------------------------------

TEST_F(DoorScreensTest, DoorCountTakesZeroAndRefusesNegatives) {
    struct Case {
        const char* keys;  // " " after a refused count acknowledges the warning
        float stored;
        Flow flow;
        long warnings;
    };
    // The count starts at 3 in every case. Enter alone keeps it, and Esc goes back without
    // changing it. A refused -2 leaves the 3 once the warning is acknowledged and Enter is
    // pressed.
    const Case cases[] = {
        {"0{Enter}", 0, kForward, 0}, {"2.5{Enter}", 2.5F, kForward, 0},
        {"{Enter}", 3, kForward, 0},  {"-2{Enter} {Enter}", 3, kForward, 1},
        {"{Esc}", 3, kBack, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        host.type(c.keys);
        // The fixture's warning counter runs across cases, so only the growth during this case is
        // compared.
        const long warningsBefore = warningsShown();
        float count = 3;
        EXPECT_EQ(enterDoorCount(count), c.flow);
        EXPECT_EQ(count, c.stored);
        EXPECT_EQ(warningsShown() - warningsBefore, c.warnings);
    }
}

TEST_F(DoorScreensTest, DoorCountScreenLayoutAndHelp) {
    host.type("{F1}4{Enter}");
    float count = 3;
    EXPECT_EQ(enterDoorCount(count), kForward);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(helpTopics, Strings{"doors1A"});
    // keyWaits[1] is the screen at the second key wait, after help has returned. It shows the
    // count line redrawn with the old value 3.
    const host::ScreenSnapshot& redrawn = host.keyWaits[1];
    const std::string line = " Currently there are [ 3 ] doors entered. ";
    EXPECT_EQ(redrawn.text(12, 18, static_cast<int>(line.size())), line);
    EXPECT_EQ(redrawn.cell(12, 18).attribute, kYellowOnBlue);
    // The typed 4 is echoed in the entry field, followed by a blank.
    EXPECT_EQ(host.text(17, 39, 2), "4 ");
}

// --- door type -----------------------------------------------------------------------------

TEST_F(DoorScreensTest, EveryDoorKeyStoresItsRow) {
    for (const DoorTypeRow& row : kDoorTypeTable) {
        SCOPED_TRACE(row.key);
        // A lower-case letter and the letter after the table are ignored.
        host.type(std::string{static_cast<char>(row.key - 'A' + 'a'), 'I', row.key});
        // The start values differ from every row, so each of the four fields must be overwritten.
        const Chosen chosen = chooseFrom({"B", "", 0.5F, 0.5F});
        EXPECT_EQ(chosen.door, (Door{std::string(1, row.key), std::string(row.text), row.heatFactor,
                                     row.coolFactor}));
        EXPECT_EQ(chosen.flow, kForward);
        EXPECT_EQ(host.keyWaits.size(), 3U);
        host.keyWaits.clear();
    }
}

// Literal values, unlike the loop above, which compares against the table itself and would not
// catch a wrong entry there.
TEST_F(DoorScreensTest, DoorRowsHoldTheirTextsAndFactors) {
    struct Case {
        char key;
        Door door;
    };
    const Case cases[] = {
        {'A', {"A", "Solid wood, no storm.", 0.713F, 0.46F}},
        {'C', {"C", "Metal, fiber core, no storm.", 0.843F, 0.509F}},
        {'F', {"F", "Metal, urethane core, w/storm.", 0.35F, 0.16F}},
        {'H', {"H", "Metal, polystyrene core, w/storm.", 0.509F, 0.317F}},
    };
    for (const Case& c : cases) {
        host.type(std::string(1, c.key));
        EXPECT_EQ(chooseFrom({}).door, c.door) << c.key;
    }
}

// The column follows (80 − length) / 2, rounded down. For A, 27 characters of prefix and 21 of
// text give 48, and (80 − 48) / 2 = 16. For G, 61 characters give 9.
TEST_F(DoorScreensTest, CurrentTypeLineIsCentredOnRow21) {
    struct Case {
        const char* type;
        int column;
        const char* text;
    };
    const Case cases[] = {
        {"", 16, "Solid wood, no storm."},
        {"A", 16, "Solid wood, no storm."},
        {"C", 12, "Metal, fiber core, no storm."},
        {"F", 11, "Metal, urethane core, w/storm."},
        {"G", 9, "Metal, polystyrene core, no storm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        host.keyWaits.clear();
        host.type("{Enter}");
        (void)chooseFrom({c.type, "stale text", 0.5F, 0.5F});
        const host::ScreenSnapshot& shown = host.keyWaits.front();
        const std::string line = " Current door type of -->  " + std::string(c.text);
        EXPECT_EQ(shown.text(21, c.column, static_cast<int>(line.size())), line);
        // The cell just left of the line must be blank, so nothing of a longer earlier line stays
        // on screen.
        EXPECT_EQ(shown.text(21, c.column - 1, 1), " ");
        EXPECT_EQ(shown.cell(21, c.column).attribute, kYellowOnBlue);
        EXPECT_EQ(shown.at(places::choiceViewEditNote), kViewEditNote);
        EXPECT_EQ(shown.at(places::helpLegend), "  F1 for HELP  ");
    }
}

TEST_F(DoorScreensTest, EnterAndEscKeepTheTypeItOpenedOn) {
    struct Case {
        const char* name;
        Door before;
        const char* keys;
        Door after;
        Flow flow;
    };
    const Door typeA{"A", "Solid wood, no storm.", 0.713F, 0.46F};
    const Door typeC{"C", "Metal, fiber core, no storm.", 0.843F, 0.509F};
    // A first visit leaves type A with its factors even on Esc. A known letter gets its table text
    // and factors back. An unknown letter keeps whatever it came with.
    const Case cases[] = {
        {"first visit, Enter", {"", "", 0, 0}, "{Enter}", typeA, kForward},
        {"first visit, Esc", {"", "", 0, 0}, "{Esc}", typeA, kBack},
        {"earlier C, Esc", {"C", "Solid wood, no storm.", 0.843F, 0.509F}, "{Esc}", typeC, kBack},
        {"earlier C, Enter", typeC, "{Enter}", typeC, kForward},
        // A letter from a damaged file keeps its description and factors.
        {"unknown letter, Enter",
         {"Z", "old", 0.1F, 0.2F},
         "{Enter}",
         {"Z", "old", 0.1F, 0.2F},
         kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.type(c.keys);
        const Chosen chosen = chooseFrom(c.before);
        EXPECT_EQ(chosen.door, c.after);
        EXPECT_EQ(chosen.flow, c.flow);
    }
}

// The second visit opens on F, and Enter alone keeps it. Its line is 27 + 30 = 57 characters,
// starting at column 11.
TEST_F(DoorScreensTest, ChoiceShownOnTheNextVisit) {
    host.type("F{Enter}");
    const Door chosen = chooseFrom({}).door;
    host.keyWaits.clear();
    EXPECT_EQ(chooseFrom(chosen).door, chosen);
    EXPECT_EQ(host.keyWaits.front().text(21, 11, 57),
              " Current door type of -->  Metal, urethane core, w/storm.");
}

TEST_F(DoorScreensTest, CapsLockStaysOnHelpAndExitRedraw) {
    for (const char* keys : {"B", "{Enter}", "{Esc}"}) {
        // Caps Lock is turned off before each run. The screen must turn it on and leave it on,
        // whichever key ends it.
        host.keyboard().setCapsLock(false);
        host.type(keys);
        (void)chooseFrom({});
        EXPECT_TRUE(host.keyWaits.back().capsLock) << keys;
        EXPECT_TRUE(host.keyboard().capsLock()) << keys;
    }

    host.keyWaits.clear();
    // F1 and F10 each come back to the same screen. Only D ends it, so three key waits are
    // counted.
    host.type("{F1}{F10}D");
    const Chosen chosen = chooseFrom({"C", "", 0.5F, 0.5F});
    EXPECT_EQ(chosen.door.type, "D");
    EXPECT_EQ(chosen.flow, kForward);
    EXPECT_EQ(helpTopics, Strings{"doors2b"});
    // While help is up the 15-character "  F1 for HELP  " legend is blanked.
    EXPECT_EQ(legendWhenHelped, Strings{std::string(15, ' ')});
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(host.keyWaits.size(), 3U);
    for (const host::ScreenSnapshot& wait : host.keyWaits) {
        // All three waits show the line of the starting type C, the 28 characters reaching its
        // first text letter.
        EXPECT_EQ(wait.text(21, 12, 28), " Current door type of -->  M");
        EXPECT_EQ(wait.text(5, 1, 4), "    ");  // help and exit screens cleared by the redraw
    }
}

}  // namespace
}  // namespace zem::calc
