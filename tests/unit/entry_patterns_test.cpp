// The number screen and the letter screen: what keys do to the value or the choice, the
// redraws after help, exit and refused values, the echo, and Caps Lock.
#include "console/entry_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/keyboard_ops.h"
#include "console/session.h"
#include "console/text_output.h"
#include "tests/support/screen_places.h"

namespace zem::console {
namespace {

namespace places = test::places;

constexpr const char* kViewEditNote = " Errors can be corrected at the View/Edit Section ";

constexpr std::uint8_t kYellowOnBlue = 0x1E;

// Warning screens shown so far, counted by their warbles.
long warningsShown(host::TestHost& host) {
    const auto& tones = host.recordingSpeaker().tones;
    // Each warning plays five Tone{500, 1}, so dividing the count by 5 gives the screens: 10 such
    // tones give 2.
    return std::count(tones.begin(), tones.end(), host::Tone{500, 1}) / 5;
}

// Screens opened so far, counted by their blips.
long screensOpenedOn(host::TestHost& host) {
    const auto& tones = host.recordingSpeaker().tones;
    // Each opening or redraw of an entry screen plays one Tone{150, 1}.
    return std::count(tones.begin(), tones.end(), host::Tone{150, 1});
}

class EntryPatternsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
        // The help hook records the topic and the Caps Lock state while the screen waits. It then
        // prints at row 5, so a test can see whether the redraw cleared that text.
        setEntryHooks({[this](std::string_view topic) {
                           helpTopics.emplace_back(topic);
                           capsLockInHook.push_back(host.keyboard().capsLock());
                           printAt(5, 1, "HELP PAGE");
                       },
                       [this] {
                           ++exits;
                           capsLockInHook.push_back(host.keyboard().capsLock());
                           printAt(5, 1, "EXIT SCREEN");
                       }});
    }

    long warnings() { return warningsShown(host); }
    long screensOpened() { return screensOpenedOn(host); }

    host::TestHost host;
    // Declared after host, so host already exists when scope takes it; scope is destroyed first.
    host::HostScope scope{host};
    Session session;
    std::vector<std::string> helpTopics;
    std::vector<bool> capsLockInHook;
    int exits = 0;
};

// kNotNegative and no absolute value are the defaults; cases change them to test the other rules.
NumberScreen doorCountScreen(NumberRule rule = NumberRule::kNotNegative, bool absolute = false) {
    return NumberScreen{"doornum", 12,   18,      " Currently there are [", "] doors entered. ", 39,
                        "doors1A", rule, absolute};
}

TEST_F(EntryPatternsTest, TypedAndKeptNumbers) {
    struct Case {
        const char* name;
        NumberRule rule;
        bool absolute;
        float start;
        const char* keys;  // " " after a refused value acknowledges the warning
        float stored;
        long warnings;
    };
    // In "comma asks again" the first key 1 is kept; after the comma, 5 is added, giving 15. In
    // "kept zero refused", Enter keeps 0, which kGreaterThanZero refuses; a space then
    // acknowledges and 7 is typed.
    const Case cases[] = {
        {"letter first stores 0", NumberRule::kAny, false, 5, "x{Enter}", 0, 0},
        {"number then letters", NumberRule::kAny, false, 5, "12abc{Enter}", 12, 0},
        {"comma asks again, first key kept", NumberRule::kAny, false, 5, "1,2{Enter}5{Enter}", 15,
         0},
        {"Enter keeps", NumberRule::kAny, false, 5, "{Enter}", 5, 0},
        {"negative refused", NumberRule::kNotNegative, false, 5, "-3{Enter} {Enter}", 5, 1},
        {"zero is not negative", NumberRule::kNotNegative, false, 5, "0{Enter}", 0, 0},
        {"zero refused", NumberRule::kGreaterThanZero, false, 5, "0{Enter} {Enter}", 5, 1},
        {"kept zero refused", NumberRule::kGreaterThanZero, false, 0, "{Enter} 7{Enter}", 7, 1},
        {"absolute value", NumberRule::kGreaterThanZero, true, 1, "-5{Enter}", 5, 0},
        {"negative refused twice", NumberRule::kGreaterThanZero, false, 2,
         "-1{Enter} -9{Enter} {Enter}", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host per case means warnings and script only count this case. The inner scope
        // replaces the fixture's host, so the scrolling region is set again for it.
        host::TestHost fresh;
        host::HostScope inner{fresh};
        setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
        fresh.type(c.keys);
        float value = c.start;
        // Every case ends forward, even after refused values, because a space acknowledges each
        // warning and entry goes on.
        EXPECT_EQ(enterNumber(doorCountScreen(c.rule, c.absolute), value), Flow::kForward);
        EXPECT_EQ(value, c.stored);
        EXPECT_EQ(warningsShown(fresh), c.warnings);
        EXPECT_TRUE(static_cast<host::ScriptedKeyboard&>(fresh.keyboard()).scriptEmpty());
    }
}

TEST_F(EntryPatternsTest, NumberScreenShowsTheValueAndEchoesOverTheHelpLegend) {
    host.type("42{Enter}");
    float value = 5;
    EXPECT_EQ(enterNumber(doorCountScreen(), value), Flow::kForward);
    const std::string line = " Currently there are [ 5 ] doors entered. ";
    EXPECT_EQ(host.text(12, 18, static_cast<int>(line.size())), line);
    EXPECT_EQ(host.cell(12, 18).attribute, kYellowOnBlue);
    EXPECT_EQ(host.at(places::numberPrompt), " Enter the desired <<NUMERICAL>> amount ");
    // The typed digits are echoed at row 17 from column 39, while the help legend is blanked
    // during typing.
    EXPECT_EQ(host.text(17, 39, 3), "42 ");
    EXPECT_EQ(host.at(places::helpLegend), std::string(15, ' '));
    EXPECT_EQ(value, 42);
}

TEST_F(EntryPatternsTest, RefusedValueRedrawsTheScreenWithTheSavedValue) {
    host.type("-3{Enter} ");
    float value = 5;
    // After the space nothing is left to read, so the next wait for a key throws ScriptEnded. The
    // value is never stored.
    EXPECT_THROW((void)enterNumber(doorCountScreen(), value), host::ScriptEnded);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(warnings(), 1);
    // Two openings: the first draw and the redraw after the warning. The redraw clears the echo
    // and restores the help legend.
    EXPECT_EQ(screensOpened(), 2);
    EXPECT_EQ(host.text(12, 18, 26), " Currently there are [ 5 ]");
    EXPECT_EQ(host.text(17, 39, 2), "  ");
    EXPECT_EQ(host.at(places::helpLegend), "  F1 for HELP  ");
}

TEST_F(EntryPatternsTest, EscapeLeavesTheValueAndGoesBack) {
    // Esc goes back from the first screen and from the screen redrawn after a refused value.
    for (const char* keys : {"{Esc}", "-3{Enter} {Esc}"}) {
        host.type(keys);
        float value = 5;
        EXPECT_EQ(enterNumber(doorCountScreen(), value), Flow::kBack) << keys;
        EXPECT_EQ(value, 5) << keys;
    }
}

TEST_F(EntryPatternsTest, EnterAndRefusalsGoBackToTheCallersSavedValue) {
    host.type("{Enter}");
    float value = 5;
    // The third argument is the saved value. Enter stores 2 although [ 5 ] is shown, and the
    // redraw after a refusal shows [ 2 ].
    EXPECT_EQ(enterNumber(doorCountScreen(), value, 2.0F), Flow::kForward);
    EXPECT_EQ(host.text(12, 39, 5), "[ 5 ]");
    EXPECT_EQ(value, 2);

    host.type("-3{Enter} 4{Enter}");
    value = 5;
    EXPECT_EQ(enterNumber(doorCountScreen(), value, 2.0F), Flow::kForward);
    EXPECT_EQ(host.text(12, 39, 5), "[ 2 ]");  // the screen drawn again after the warning
    EXPECT_EQ(value, 4);
}

TEST_F(EntryPatternsTest, HelpAndExitRunTheirHooksThenRedraw) {
    host.type("{F1}{F10}{Enter}");
    float value = 5;
    EXPECT_EQ(enterNumber(doorCountScreen(), value), Flow::kForward);
    EXPECT_EQ(helpTopics, std::vector<std::string>{"doors1A"});
    EXPECT_EQ(exits, 1);
    // Three openings: the first draw, the redraw after help and the redraw after exit.
    EXPECT_EQ(screensOpened(), 3);
    EXPECT_EQ(host.text(5, 1, 11), std::string(11, ' '));  // the hooks' screens were cleared
    EXPECT_EQ(value, 5);
}

TEST_F(EntryPatternsTest, WithoutHooksHelpAndExitOnlyRedraw) {
    // With empty hooks F1 and F10 run nothing but still redraw the screen.
    setEntryHooks({});
    host.type("{F1}{F10}{Enter}");
    float value = 5;
    EXPECT_EQ(enterNumber(doorCountScreen(), value), Flow::kForward);
    EXPECT_EQ(screensOpened(), 3);
}

TEST_F(EntryPatternsTest, NumberScreenIgnoresOtherExtendedKeysAndLeavesCapsLock) {
    capsLockOn();
    // Left and F2 are ignored. Caps Lock, turned on before, is still on afterwards.
    host.type("{Left}{F2}7{Enter}");
    float value = 5;
    EXPECT_EQ(enterNumber(doorCountScreen(), value), Flow::kForward);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(host.keyboard().capsLock());
}

ChoiceScreen doorTypeScreen() {
    ChoiceScreen screen;
    screen.screenName = "doortype";
    screen.currentLine = " Current door type of -->  Solid wood, no storm.";
    screen.currentRow = 21;
    screen.helpTopic = "doors2b";
    return screen;
}

constexpr std::string_view kDoorKeys = "ABCDEFGH";

TEST_F(EntryPatternsTest, ListedLetterIsChosenOtherKeysAreIgnored) {
    // "b" is lower case, Z is not in kDoorKeys, and Left and 1 are ignored. C is chosen with one
    // opening and no redraw.
    host.type("bZ{Left}1C");
    const KeyChoice choice = chooseByLetter(doorTypeScreen(), kDoorKeys);
    EXPECT_EQ(choice.key, 'C');
    EXPECT_EQ(choice.flow, Flow::kForward);
    EXPECT_EQ(screensOpened(), 1);
}

TEST_F(EntryPatternsTest, EnterKeepsAndEscapeGoesBack) {
    host.type("{Enter}{Esc}");
    // Both calls read from the same script in order: the first takes Enter, the second takes Esc.
    const KeyChoice kept = chooseByLetter(doorTypeScreen(), kDoorKeys);
    EXPECT_EQ(kept.key, std::nullopt);
    EXPECT_EQ(kept.flow, Flow::kForward);
    const KeyChoice left = chooseByLetter(doorTypeScreen(), kDoorKeys);
    EXPECT_EQ(left.key, std::nullopt);
    EXPECT_EQ(left.flow, Flow::kBack);
}

TEST_F(EntryPatternsTest, EnterCanBeIgnored) {
    ChoiceScreen screen = doorTypeScreen();
    // With enterKeeps false, Enter is read and ignored, and R is then chosen.
    screen.enterKeeps = false;
    host.type("{Enter}R");
    EXPECT_EQ(chooseByLetter(screen, "RC").key, 'R');
}

// A table whose letters are not in alphabetical order, so that a row found by the wrong
// position shows.
struct LetterRow {
    char key;
    int value;
};
// The keys are not in order, so B must give kLetterTable[2], not index 1.
constexpr std::array<LetterRow, 3> kLetterTable{{{'C', 30}, {'A', 10}, {'B', 20}}};

TEST_F(EntryPatternsTest, TableScreenAnswersWithTheRowOfTheKey) {
    struct Case {
        const char* keys;
        Flow flow;
        const LetterRow* row;
    };
    for (const Case& c :
         {Case{"xB", Flow::kForward, &kLetterTable[2]}, Case{"C", Flow::kForward, &kLetterTable[0]},
          Case{"{Enter}", Flow::kForward, nullptr}, Case{"{Esc}", Flow::kBack, nullptr}}) {
        SCOPED_TRACE(c.keys);
        // Keys are appended to the script per case, and each call consumes only its own.
        host.type(c.keys);
        const RowChoice<LetterRow> choice = chooseByLetter(doorTypeScreen(), kLetterTable);
        EXPECT_EQ(choice.flow, c.flow);
        EXPECT_EQ(choice.row, c.row);
    }
}

TEST_F(EntryPatternsTest, CurrentLineIsCentredInYellowOnBlueWithTheChoiceLegend) {
    host.type("A");
    ASSERT_EQ(chooseByLetter(doorTypeScreen(), kDoorKeys).key, 'A');
    // 48 characters: column (80 - 48) / 2 = 16.
    EXPECT_EQ(host.text(21, 15, 2), "  ");
    EXPECT_EQ(host.text(21, 16, 27), " Current door type of -->  ");
    EXPECT_EQ(host.cell(21, 16).attribute, kYellowOnBlue);
    EXPECT_EQ(host.cell(21, 63).attribute, kYellowOnBlue);
    EXPECT_EQ(host.at(places::helpLegend), "  F1 for HELP  ");
    EXPECT_EQ(host.at(places::choiceViewEditNote), kViewEditNote);
    // The current attribute returns to 0x07 after the yellow-on-blue line.
    EXPECT_EQ(currentAttribute(), 0x07);
}

TEST_F(EntryPatternsTest, CurrentLineAtAGivenColumnAndNoLegend) {
    ChoiceScreen screen = doorTypeScreen();
    screen.currentLine = " Current summer temperature of [ 95 ] degrees fahrenheit. ";
    screen.currentRow = 14;
    screen.currentColumn = 12;
    // With no legend, the help legend area is left blank.
    screen.legend = nullptr;
    host.type("A");
    ASSERT_EQ(chooseByLetter(screen, kDoorKeys).key, 'A');
    EXPECT_EQ(host.text(14, 12, 9), " Current ");
    EXPECT_EQ(host.at(places::helpLegend), std::string(15, ' '));
}

TEST_F(EntryPatternsTest, CapsLockIsOnWhileWaitingAndOffAfter) {
    struct Case {
        const char* name;
        bool whileWaiting, offAfterChoice, offAfterEsc;
        const char* finalKey;
        bool capsLockAfter;
    };
    const Case cases[] = {
        {"letter", true, true, true, "A", false},
        {"Enter", true, true, true, "{Enter}", false},
        {"Esc", true, true, true, "{Esc}", false},
        {"kept on after a letter", true, false, true, "A", true},
        {"kept on after Enter", true, false, true, "{Enter}", true},
        {"kept on after Esc", true, true, false, "{Esc}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceScreen screen = doorTypeScreen();
        screen.capsLockWhileWaiting = c.whileWaiting;
        screen.capsLockOffAfterChoice = c.offAfterChoice;
        screen.capsLockOffAfterEsc = c.offAfterEsc;
        capsLockInHook.clear();
        // F10 runs the exit hook while the screen waits, so capsLockInHook holds the state during
        // the wait. The final key then decides the state left afterwards.
        host.type("{F10}").type(c.finalKey);
        (void)chooseByLetter(screen, kDoorKeys);
        EXPECT_EQ(capsLockInHook, std::vector<bool>{true});
        EXPECT_EQ(host.keyboard().capsLock(), c.capsLockAfter);
    }
}

TEST_F(EntryPatternsTest, ScreenThatLeavesCapsLockAlone) {
    ChoiceScreen screen = doorTypeScreen();
    screen.capsLockWhileWaiting = false;
    for (const bool capsLock : {false, true}) {
        // With capsLockWhileWaiting false, the state set here is seen in the hook and is still the
        // state afterwards.
        host.keyboard().setCapsLock(capsLock);
        capsLockInHook.clear();
        host.type("{F10}A");
        (void)chooseByLetter(screen, kDoorKeys);
        EXPECT_EQ(capsLockInHook, std::vector<bool>{capsLock});
        EXPECT_EQ(host.keyboard().capsLock(), capsLock);
    }
}

TEST_F(EntryPatternsTest, HelpOnALetterScreenRedrawsAndMayBlankTheLegendFirst) {
    for (const bool blank : {false, true}) {
        ChoiceScreen screen = doorTypeScreen();
        screen.blankHelpLegendOnF1 = blank;
        std::string legendDuringHelp;
        // The help hook captures the legend at the moment F1 is handled, before the redraw.
        setEntryHooks(
            {[&](std::string_view) { legendDuringHelp = host.at(places::helpLegend); }, {}});
        host.type("{F1}{Enter}");
        const KeyChoice choice = chooseByLetter(screen, kDoorKeys);
        EXPECT_EQ(choice.key, std::nullopt);
        EXPECT_EQ(choice.flow, Flow::kForward);
        EXPECT_EQ(legendDuringHelp, blank ? std::string(15, ' ') : "  F1 for HELP  ");
    }
}

TEST(CentredColumnTest, IsTheIntegerPartOfHalfTheSpaceLeft) {
    // Traced: (80-48)/2 = 16, and (80-57)/2 = 11.5, truncated to 11. 90 characters give -5 and 79
    // give 0, and both come out as 1, so the column never drops below 1.
    EXPECT_EQ(centredColumn(std::string(48, 'x')), 16);
    EXPECT_EQ(centredColumn(std::string(57, 'x')), 11);
    EXPECT_EQ(centredColumn(std::string(50, 'x')), 15);
    EXPECT_EQ(centredColumn(std::string(90, 'x')), 1);
    EXPECT_EQ(centredColumn(std::string(79, 'x')), 1);
}

}  // namespace
}  // namespace zem::console
