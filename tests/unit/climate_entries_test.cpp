// The climate and dimension screens: what each key sequence stores, the defaults, refused and
// too-large values, Esc, the current-value lines and echo columns, help topics, and the summer
// outside choice with Caps Lock left alone.
#include "calc/climate_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/entry_screen_fixture.h"
#include "tests/support/marker_library.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

constexpr std::uint8_t kYellowOnBlue = 0x1E;

using Screen = console::Flow (*)(float&);
using Strings = std::vector<std::string>;

// Builds on the shared entry-screen fixture, which supplies host, helpTopics and scriptUsedUp;
// each test queues a key script, runs one screen on a local float, then inspects the snapshots the
// host recorded at every wait for a key.
class ClimateEntriesTest : public test::EntryScreenTest {
protected:
    // Every screen these entries draw is its own name, so that a test sees which was shown.
    ClimateEntriesTest() {
        // The library holds one marker per screen name, so markerOf on a snapshot tells which
        // screen was showing; "nonzero" and "lesszero" are warning screens, while the too-large
        // warning is expected to give an empty marker.
        library.writeLibrary("zemscrns.slb",
                             {"winteroutside", "winterinside", "summeroutside", "summerinside",
                              "perimeterinput", "wallheigth", "floorspace", "nonzero", "lesszero"});
    }
    // Help leaves nothing on the screen here and F10 does nothing.
    void SetUp() override {
        EntryScreenTest::SetUp();
        // The help hook only records the topic asked for, so help draws nothing, and the empty
        // second member leaves F10 without effect.
        console::setEntryHooks(
            {[this](std::string_view topic) { helpTopics.emplace_back(topic); }, {}});
    }

    // The library screens shown at each wait for a key so far.
    Strings screensWaitedOn() const { return test::markersOf(host.keyWaits); }

    // Members are built before the constructor body runs, so writeLibrary there acts on a ready
    // directory.
    test::MarkerDirectory library;
};

// Each case checks the flow a screen returns, the value it stores and the warnings it shows; a
// refused value brings up a warning, waits for one key, then asks again on the same screen.
TEST_F(ClimateEntriesTest, KeySequencesAndWhatTheyStore) {
    struct Case {
        const char* name;
        Screen screen;
        // A start of 0 is replaced by the screen's default where one exists (72 for inside, 95 for
        // summer outside); winter outside and the dimension screens keep the 0.
        float start;
        const char* keys;  // " " after a refused value acknowledges the warning
        float stored;
        Flow flow;
        Strings warnings;  // the warning screens shown, in order
    };
    // Winter outside stores 12 from "12abc" and 0 from "abc", while the inside and dimension
    // screens refuse such a 0 with the nonzero warning; perimeter and floor space store the size
    // of a negative number, so -5 becomes 5, but wall height and summer inside refuse -5.
    const Case cases[] = {
        {"winter inside opens on 72", winterInsideScreen, 0, "{Enter}", 72, kForward, {}},
        {"summer inside opens on 72", summerInsideScreen, 0, "{Enter}", 72, kForward, {}},
        {"winter inside kept", winterInsideScreen, 68, "{Enter}", 68, kForward, {}},
        {"winter outside below zero", winterOutsideScreen, 10, "-10{Enter}", -10, kForward, {}},
        {"winter outside 12abc", winterOutsideScreen, 10, "12abc{Enter}", 12, kForward, {}},
        {"winter outside takes 0 from abc", winterOutsideScreen, 10, "abc{Enter}", 0, kForward, {}},
        {"winter outside kept 0", winterOutsideScreen, 0, "{Enter}", 0, kForward, {}},
        {"winter inside refuses abc",
         winterInsideScreen,
         70,
         "abc{Enter} 71{Enter}",
         71,
         kForward,
         {"nonzero"}},
        {"summer inside refuses -5",
         summerInsideScreen,
         75,
         "-5{Enter} {Enter}",
         75,
         kForward,
         {"nonzero"}},
        {"perimeter makes -5 positive", perimeterScreen, 160, "-5{Enter}", 5, kForward, {}},
        {"perimeter refuses a kept 0",
         perimeterScreen,
         0,
         "{Enter} 160{Enter}",
         160,
         kForward,
         {"nonzero"}},
        {"perimeter refuses 0",
         perimeterScreen,
         160,
         "0{Enter} {Enter}",
         160,
         kForward,
         {"nonzero"}},
        {"wall height refuses -5",
         wallHeightScreen,
         8,
         "-5{Enter} {Enter}",
         8,
         kForward,
         {"nonzero"}},
        {"wall height 9.5", wallHeightScreen, 8, "9.5{Enter}", 9.5F, kForward, {}},
        {"floor space makes -1600 positive",
         floorSpaceScreen,
         0,
         "-1600{Enter}",
         1600,
         kForward,
         {}},
        {"floor space refuses abc",
         floorSpaceScreen,
         1600,
         "abc{Enter} {Enter}",
         1600,
         kForward,
         {"nonzero"}},
        // Numbers beyond the 32-bit range are refused; the largest in range is taken.
        {"perimeter refuses 1E39",
         perimeterScreen,
         160,
         "1E39{Enter} {Enter}",
         160,
         kForward,
         {"nonzero"}},
        {"floor space refuses -1E39",
         floorSpaceScreen,
         1600,
         "-1E39{Enter} {Enter}",
         1600,
         kForward,
         {"nonzero"}},
        {"winter outside refuses -1E39",
         winterOutsideScreen,
         10,
         "-1E39{Enter} {Enter}",
         10,
         kForward,
         {""}},
        {"winter outside takes 3E38", winterOutsideScreen, 10, "3E38{Enter}", 3e38F, kForward, {}},
        // Esc leaves the field as it was when the screen opened, a default included.
        {"Esc keeps the default of 72", winterInsideScreen, 0, "{Esc}", 72, kBack, {}},
        {"Esc keeps a 0 without default", perimeterScreen, 0, "{Esc}", 0, kBack, {}},
        {"Esc after a refusal", wallHeightScreen, 8, "0{Enter} {Esc}", 8, kBack, {"nonzero"}},
        {"Esc after a too-large value",
         winterOutsideScreen,
         10,
         "1E40{Enter} {Esc}",
         10,
         kBack,
         {""}},
        {"summer outside opens on 95", summerOutsideScreen, 0, "{Enter}", 95, kForward, {}},
        {"summer outside Esc keeps 95", summerOutsideScreen, 0, "{Esc}", 95, kBack, {}},
        {"summer outside 1", summerOutsideScreen, 95, "1", 85, kForward, {}},
        {"summer outside 2", summerOutsideScreen, 95, "2", 90, kForward, {}},
        {"summer outside 3", summerOutsideScreen, 85, "3", 95, kForward, {}},
        {"summer outside 4", summerOutsideScreen, 95, "4", 100, kForward, {}},
        {"summer outside 5", summerOutsideScreen, 95, "5", 105, kForward, {}},
        {"summer outside 6", summerOutsideScreen, 95, "6", 119, kForward, {}},
        {"summer outside ignores others",
         summerOutsideScreen,
         100,
         "0789aA {Backspace}{Esc}",
         100,
         kBack,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the waits of the previous case keeps its snapshots out of this case's warning
        // list.
        host.keyWaits.clear();
        // All keys are queued before the screen runs, because the screen reads them itself inside
        // the call.
        host.type(c.keys);
        float field = c.start;
        EXPECT_EQ(c.screen(field), c.flow);
        EXPECT_EQ(field, c.stored);
        // Every queued key must have been read, so a screen that returned before the last key
        // fails the case.
        EXPECT_TRUE(scriptUsedUp());
        Strings warnings;
        for (const host::ScreenSnapshot& wait : host.keyWaits) {
            // Warnings are found by the press-any-key prompt at its fixed place rather than by
            // marker, so the too-large warning with its empty marker is still counted.
            if (wait.at(places::pressAnyKey) == " Press any key to continue... ") {
                warnings.push_back(test::markerOf(wait));
            }
        }
        EXPECT_EQ(warnings, c.warnings);
    }
}

// Winter outside has no sign or zero rule, so 9E99 can only be refused as too large; the space
// acknowledges the warning and Enter then keeps the untouched 10.
TEST_F(ClimateEntriesTest, TooLargeValueOnAScreenWithoutRuleExplainsItself) {
    host.type("9E99{Enter} {Enter}");
    float field = 10;
    EXPECT_EQ(winterOutsideScreen(field), kForward);
    EXPECT_EQ(field, 10);
    const auto& waits = host.keyWaits;
    ASSERT_GE(waits.size(), 2U);
    // The second-last wait is the warning itself; the last is the screen drawn again for the
    // retry.
    const host::ScreenSnapshot& warning = waits[waits.size() - 2];
    const std::string message = " That number is too large to be used. ";
    EXPECT_EQ(warning.text(12, 21, static_cast<int>(message.size())), message);
    EXPECT_EQ(warning.at(places::pressAnyKey), " Press any key to continue... ");
    const host::ScreenSnapshot& redrawn = waits.back();
    EXPECT_EQ(test::markerOf(redrawn), "winteroutside");
    // The redrawn line still shows 10, so the refused number never reached the field.
    EXPECT_EQ(redrawn.text(12, 12, 35), " Current winter temperature of [ 10");
}

// F1 then 5 and Enter gives three waits per screen: the first drawing, the drawing again after
// help, and the echo of the first typed key.
TEST_F(ClimateEntriesTest, NumberScreensShowTheirLineEchoColumnAndHelpTopic) {
    struct Case {
        Screen screen;
        float start;
        const char* library;
        int row, column;
        const char* line;
        int echoColumn;
        const char* helpTopic;
    };
    const Case cases[] = {
        {winterOutsideScreen, -5, "winteroutside", 12, 12,
         " Current winter temperature of [-5 ] degrees fahrenheit. ", 39, "outsidetemp1A"},
        {winterInsideScreen, 0, "winterinside", 12, 11,
         " Current inside temperature of [ 72 ] degrees fahrenheit. ", 39, "insidetemp1A"},
        {summerInsideScreen, 75, "summerinside", 12, 12,
         " Current inside temperature of [ 75 ] degrees fahrenheit. ", 39, "insidetemp1A"},
        {perimeterScreen, 160, "perimeterinput", 12, 21, " Current perimeter of [ 160 ] feet. ", 38,
         "perimeterapp1a"},
        {wallHeightScreen, 8, "wallheigth", 12, 22, " Current wall heigth of [ 8 ] feet. ", 39,
         "wallheigth1A"},
        {floorSpaceScreen, 1600, "floorspace", 11, 14,
         " Current total floor space of [ 1600 ] square feet. ", 38, "floorarea1A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        host.keyWaits.clear();
        helpTopics.clear();
        // Help comes before any typing, so the redraw it causes is checked with the field's
        // starting value still on the line.
        host.type("{F1}5{Enter}");
        float field = c.start;
        EXPECT_EQ(c.screen(field), kForward);
        EXPECT_EQ(field, 5);
        EXPECT_EQ(helpTopics, Strings{c.helpTopic});
        // All three waits must show the same library screen, so returning from help brings back
        // this screen and no other.
        EXPECT_EQ(screensWaitedOn(), Strings(3, c.library));

        const host::ScreenSnapshot& shown = host.keyWaits[1];  // drawn again after help
        const int length = static_cast<int>(std::string(c.line).size());
        EXPECT_EQ(shown.text(c.row, c.column, length), c.line);
        // The cell left of the line must be blank, so the line begins exactly at the case's column
        // and nothing runs into it.
        EXPECT_EQ(shown.text(c.row, c.column - 1, 1), " ");
        // Both end cells carry the expected attribute, so the whole line, brackets and padding
        // spaces included, is highlighted.
        EXPECT_EQ(shown.cell(c.row, c.column).attribute, kYellowOnBlue);
        EXPECT_EQ(shown.cell(c.row, c.column + length - 1).attribute, kYellowOnBlue);

        const host::ScreenSnapshot& typing = host.keyWaits[2];  // the first key echoed
        // The typed digit is echoed on row 17 at the case's echo column with a blank on each side.
        EXPECT_EQ(typing.text(17, c.echoColumn - 1, 3), " 5 ");
    }
}

// Runs with Caps Lock off and then on; the key 4 picks 100 with no Enter, and the lock state at
// every wait and after the screen must equal what was set, so the screen never changes it.
TEST_F(ClimateEntriesTest, SummerOutsideLineHelpAndCapsLock) {
    for (const bool capsLock : {false, true}) {
        SCOPED_TRACE(capsLock);
        host.keyboard().setCapsLock(capsLock);
        host.keyWaits.clear();
        helpTopics.clear();
        host.type("{F1}4");
        float field = 105;
        EXPECT_EQ(summerOutsideScreen(field), kForward);
        EXPECT_EQ(field, 100);
        EXPECT_EQ(helpTopics, Strings{"outsidetemp1A"});
        EXPECT_EQ(screensWaitedOn(), Strings(2, "summeroutside"));
        for (const host::ScreenSnapshot& wait : host.keyWaits) EXPECT_EQ(wait.capsLock, capsLock);
        EXPECT_EQ(host.keyboard().capsLock(), capsLock);

        const host::ScreenSnapshot& shown = host.keyWaits[1];
        const std::string line = " Current summer temperature of [ 105 ] degrees fahrenheit. ";
        // One extra cell is read before the line to check that it starts on a blank, as the number
        // screens do.
        EXPECT_EQ(shown.text(14, 11, static_cast<int>(line.size()) + 1), " " + line);
        EXPECT_EQ(shown.cell(14, 12).attribute, kYellowOnBlue);
        // The help legend must be on the summer outside screen as well, since F1 is accepted
        // there.
        EXPECT_EQ(shown.at(places::helpLegend), "  F1 for HELP  ");
    }
}

}  // namespace
}  // namespace zem::calc
