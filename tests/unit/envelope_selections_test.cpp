// The envelope screens: every key of every list stores its row, the defaults and the kept
// values, the screens that show nothing, the wall phrasings, Caps Lock, help and exit.
#include "calc/envelope_selections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/analysis_record.h"
#include "calc/envelope_tables.h"
#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/entry_screen_fixture.h"
#include "tests/support/marker_library.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

// The note drawn at the choiceViewEditNote place on the floor type screen and on the wall question
// screen; the ceiling screens leave that place blank.
constexpr const char* kViewEditNote = " Errors can be corrected at the View/Edit Section ";

using console::centredColumn;

// Attribute byte expected on the cells that show the current choice's text.
constexpr std::uint8_t kYellowOnBlue = 0x1E;
// Attribute byte expected only on the uninsulated wall list's blank cell at (6, 73).
constexpr std::uint8_t kYellowOnRed = 0x4E;

// Fixture for the envelope screens; the host, helpTopics, exits and scriptUsedUp used below all
// come from the EntryScreenTest base.
class EnvelopeScreensTest : public test::EntryScreenTest {
protected:
    // Every envelope screen is its own name, so that a test sees which screen was drawn.
    EnvelopeScreensTest() {
        // One marker screen per name goes into zemscrns.slb, so markersOf can later tell which
        // library screen sat under each key wait.
        library.writeLibrary("zemscrns.slb", {"wallinsulatedyesorno", "wallwithnoins",
                                              "wallwithins", "floortype", "hardwood", "concrete",
                                              "ceiltype", "ceilvent", "ceilraft", "ceilcombin"});
    }

    // The library screens shown at each wait for a key since the last call.
    std::vector<std::string> screensWaitedOn() {
        // markersOf reads the marker drawn in each snapshot taken at a key wait, in the order the
        // waits happened.
        std::vector<std::string> names = test::markersOf(host.keyWaits);
        // Clearing after reading lets one test call several screens in a loop and check only the
        // waits of the latest call.
        host.keyWaits.clear();
        return names;
    }

    test::MarkerDirectory library;
};

using Strings = std::vector<std::string>;

// The letter after the last key of a list: not a choice there.
template <typename Table>
std::string pastTheEnd(const Table& table) {
    // Adds one to the table's last key, so a table ending in 'J' gives "K". Typed before a real
    // key, it makes the screen reject a letter and wait again, which is why the tests expect one
    // more wait than valid keys.
    return std::string(1, static_cast<char>(table.back().key + 1));
}

// --- ceilings ------------------------------------------------------------------------------

TEST_F(EnvelopeScreensTest, EveryCeilingInsulationKeyStoresItsRow) {
    struct Case {
        const char* type;
        const char* screen;
    };
    // "X" is not a listed ceiling type but is still expected to ask from the ceilvent list.
    for (const Case& c : {Case{"B", "ceilvent"}, Case{"C", "ceilraft"}, Case{"D", "ceilcombin"},
                          Case{"X", "ceilvent"}}) {
        // The returned row carries both the insulation list and the line of text the screen
        // centres on row 15.
        const CeilingTypeRow& choices = insulationChoicesFor(c.type);
        for (const InsulationRow& row : choices.insulations) {
            SCOPED_TRACE(std::string(c.type) + row.key);
            // A rejected letter, then every valid key in turn, one screen call per key.
            host.type(pastTheEnd(choices.insulations) + row.key);
            // Starting values that no row holds, so that a stored row is seen to replace them.
            float heat = 0.5F, cool = 0.5F;
            std::string text = "old";
            EXPECT_EQ(ceilingInsulationScreen(c.type, heat, cool, text), kForward);
            EXPECT_EQ(heat, row.heatFactor);
            EXPECT_EQ(cool, row.coolFactor);
            EXPECT_EQ(text, row.text);
            // Two waits on the same screen: one for the rejected letter, one for the accepted key.
            EXPECT_EQ(screensWaitedOn(), Strings(2, c.screen));
            const std::string_view line = choices.insulationScreenText;
            EXPECT_EQ(host.text(15, centredColumn(line), static_cast<int>(line.size())), line);
        }
    }
    // The last case was "X", so the ceilvent text is still on screen: 41 characters at column 19,
    // which fits (80 - 41) / 2 rounded down.
    EXPECT_EQ(host.text(15, 19, 41), " Ceiling under/vent. attic/uncond. room. ");
    EXPECT_EQ(host.cell(15, 19).attribute, kYellowOnBlue);
    EXPECT_EQ(host.at(places::helpLegend), "  F1 for HELP  ");
    // Fifty blanks where the floor and wall screens print their View/Edit note.
    EXPECT_EQ(host.at(places::choiceViewEditNote),
              std::string(50, ' '));  // no View/Edit note on these screens
}

// Fixed numbers checked apart from the tables, so a changed table row fails here even though the
// loop tests above would still pass.
TEST_F(EnvelopeScreensTest, CeilingInsulationRowsHoldTheirFactorsAndTexts) {
    struct Case {
        const char* type;
        char key;
        float heat, cool;
        const char* text;
    };
    const Case cases[] = {
        {"B", 'C', 0.088F, 0.083F, "R-11. "},
        {"B", 'J', 0.017F, 0.017F, "R-57. "},
        {"C", 'H', 0.175F, 0.169F, "1 1/5 in. fiber board insulation. "},
        {"C", 'L', 0.041F, 0.041F, "1 1/5 in. wood decking, R-19. "},
        {"D", 'B', 0.072F, 0.072F, "R-11, (3 in. ). "},
        {"D", 'F', 0.035F, 0.035F, "R-30, 2 in. x 10 in. rafters, (9 in. ). "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.key);
        // Only a valid key this time, so a single wait.
        host.type(std::string(1, c.key));
        float heat = 0.5F, cool = 0.5F;
        std::string text;
        EXPECT_EQ(ceilingInsulationScreen(c.type, heat, cool, text), kForward);
        EXPECT_EQ(heat, c.heat);
        EXPECT_EQ(cool, c.cool);
        EXPECT_EQ(text, c.text);
    }
}

// A heat factor of 0 counts as no choice yet: both Enter and Esc then store 0.088 / 0.083 and
// "R-11. ", even for type "C". A nonzero factor is kept on Enter and on Esc.
TEST_F(EnvelopeScreensTest, CeilingInsulationDefaultsAndKeptValues) {
    struct Case {
        const char* name;
        float heat, cool;
        const char* text;
        const char* keys;
        float heatAfter, coolAfter;
        const char* textAfter;
        Flow flow;
    };
    const Case cases[] = {
        {"no factor, Enter", 0, 0.3F, "old", "{Enter}", 0.088F, 0.083F, "R-11. ", kForward},
        {"no factor, Esc", 0, 0.3F, "old", "{Esc}", 0.088F, 0.083F, "R-11. ", kBack},
        {"Enter keeps", 0.5F, 0.4F, "kept", "Q{Enter}", 0.5F, 0.4F, "kept", kForward},
        {"Esc keeps", 0.5F, 0.4F, "kept", "{Esc}", 0.5F, 0.4F, "kept", kBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.type(c.keys);
        float heat = c.heat, cool = c.cool;
        std::string text = c.text;
        EXPECT_EQ(ceilingInsulationScreen("C", heat, cool, text), c.flow);
        EXPECT_EQ(heat, c.heatAfter);
        EXPECT_EQ(cool, c.coolAfter);
        EXPECT_EQ(text, c.textAfter);
    }
}

TEST_F(EnvelopeScreensTest, CeilingInsulationWithoutAListShowsNothing) {
    // A ceiling under a conditioned space: no heat gain or loss, and the flow goes forward, so
    // that Esc on the screen after it leads through this step straight back there.
    float heat = 0.5F, cool = 0.4F;
    std::string text = "R-7. ";
    EXPECT_EQ(ceilingInsulationScreen("A", heat, cool, text), kForward);
    // Type "A" stores zero for both factors and its own text, not the R-11 defaults.
    EXPECT_EQ(heat, 0);
    EXPECT_EQ(cool, 0);
    EXPECT_EQ(text, "No heat gain/loss. ");

    // No ceiling type yet: back to the type screen, with the defaults already in place.
    heat = 0;
    EXPECT_EQ(ceilingInsulationScreen("", heat, cool, text), kBack);
    EXPECT_EQ(heat, 0.088F);
    EXPECT_EQ(cool, 0.083F);
    EXPECT_EQ(text, "R-11. ");

    // Neither call waited for a key, since no screen was drawn at all.
    EXPECT_TRUE(host.keyWaits.empty());
    EXPECT_TRUE(host.recordingSpeaker().tones.empty());  // no screen was even opened
}

TEST_F(EnvelopeScreensTest, TypeScreensStoreEveryKey) {
    for (const CeilingTypeRow& row : kCeilingTypeTable) {
        // "E" is not a ceiling type key, so it is rejected first and two waits on "ceiltype" are
        // expected.
        host.type("E" + std::string(1, row.key));
        // The starting type differs from every row key taken in turn except "D", so storing is
        // seen for the other keys.
        std::string type = "D";
        EXPECT_EQ(ceilingTypeScreen(type), kForward);
        EXPECT_EQ(type, std::string(1, row.key));
        EXPECT_EQ(screensWaitedOn(), Strings(2, "ceiltype"));
    }
    for (const FloorTypeRow& row : kFloorTypeTable) {
        // "G" plays the same rejected part for the floor type list.
        host.type("G" + std::string(1, row.key));
        std::string type = "E";
        EXPECT_EQ(floorTypeScreen(type), kForward);
        EXPECT_EQ(type, std::string(1, row.key));
        EXPECT_EQ(screensWaitedOn(), Strings(2, "floortype"));
    }
}

// An empty type opens on "B", and "B" is stored whether the screen is left by Enter or by Esc; a
// type already set is kept by either key.
TEST_F(EnvelopeScreensTest, TypeScreensOpenOnBAndEnterOrEscKeepTheOpeningType) {
    struct Case {
        const char* start;
        const char* keys;
        const char* stored;
        Flow flow;
    };
    const Case cases[] = {
        {"", "{Enter}", "B", kForward},
        {"", "{Esc}", "B", kBack},
        {"C", "{Enter}", "C", kForward},
        {"A", "{Esc}", "A", kBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.keys);
        // Both screens take the same std::string& and return a Flow, so both fit in one list of
        // function pointers and share each case.
        for (const auto& screen : {ceilingTypeScreen, floorTypeScreen}) {
            host.type(c.keys);
            std::string type = c.start;
            EXPECT_EQ(screen(type), c.flow);
            EXPECT_EQ(type, c.stored);
        }
    }
}

TEST_F(EnvelopeScreensTest, TypeScreensNameTheCurrentType) {
    // One Enter for each of the two screen calls below.
    host.type("{Enter}{Enter}");
    std::string type;
    EXPECT_EQ(ceilingTypeScreen(type), kForward);
    const host::ScreenSnapshot ceiling = host.snapshot();
    // The ceiling call stored "B"; clearing makes the floor screen also open on its empty-type
    // default.
    type.clear();
    EXPECT_EQ(floorTypeScreen(type), kForward);
    const host::ScreenSnapshot floor = host.snapshot();

    // Ceiling type "B" is named on row 9: 67 characters at column 6, which fits (80 - 67) / 2
    // rounded down.
    EXPECT_EQ(ceiling.text(9, 6, 67),
              " Ceiling type -->  Ceiling under a vent. attic/unconditioned room. ");
    EXPECT_EQ(ceiling.cell(9, 6).attribute, kYellowOnBlue);
    EXPECT_EQ(ceiling.at(places::helpLegend), "  F1 for HELP  ");
    EXPECT_EQ(ceiling.at(places::choiceViewEditNote), std::string(50, ' '));
    // Floor type "B" is named lower, on row 21, 61 characters from column 9.
    EXPECT_EQ(floor.text(21, 9, 61),
              " Floor type -->  Over unconditioned basement/enclosed crawl. ");
    EXPECT_EQ(floor.cell(21, 9).attribute, kYellowOnBlue);
    // Unlike the ceiling type screen, the floor type screen carries the View/Edit note.
    EXPECT_EQ(floor.at(places::choiceViewEditNote), kViewEditNote);
}

// --- floors --------------------------------------------------------------------------------

TEST_F(EnvelopeScreensTest, EveryFloorConstructionKeyStoresItsRow) {
    struct Case {
        const char* type;
        const char* screen;
        // The screen row where the construction text is drawn: 15 on the hardwood list, 9 on the
        // concrete list.
        int row;
    };
    for (const Case& c : {Case{"B", "hardwood", 15}, Case{"C", "hardwood", 15},
                          Case{"D", "concrete", 9}, Case{"E", "concrete", 9}}) {
        // Dereferenced without a check; all four types here have construction lists.
        const FloorTypeRow& type = *findFloorType(c.type);
        for (const FactorRow& row : type.constructions) {
            SCOPED_TRACE(std::string(c.type) + row.key);
            host.type(pastTheEnd(type.constructions) + row.key);
            float heat = 0.5F, cool = 0.5F;
            EXPECT_EQ(floorConstructionScreen(c.type, heat, cool), kForward);
            EXPECT_EQ(heat, row.heatFactor);
            EXPECT_EQ(cool, row.coolFactor);
            EXPECT_EQ(screensWaitedOn(), Strings(2, c.screen));
            // The construction screens prefix the type text with " Floor type -->  " before
            // centring it.
            const std::string line = " Floor type -->  " + std::string(type.constructionScreenText);
            EXPECT_EQ(host.text(c.row, centredColumn(line), static_cast<int>(line.size())), line);
        }
    }
    // Left from the last case, type "E", drawn on row 9.
    EXPECT_EQ(host.text(9, 6, 67),
              " Floor type -->  Concrete slab on grade w/perimeter warm air duct. ");
    EXPECT_EQ(host.at(places::helpLegend), "  F1 for HELP  ");
}

TEST_F(EnvelopeScreensTest, FloorConstructionRowsHoldTheirFactors) {
    struct Case {
        const char* type;
        char key;
        float heat, cool;
    };
    // A cool factor of 0 marks rows that store no cooling factor.
    const Case cases[] = {
        {"B", 'F', 0.218F, 0}, {"C", 'A', 0.312F, 0.386F}, {"C", 'I', 0.048F, 0.05F},
        {"D", 'D', 0.21F, 0},  {"E", 'A', 1.9F, 0},        {"E", 'C', 1.0F, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.key);
        host.type(std::string(1, c.key));
        float heat = 0.5F, cool = 0.5F;
        EXPECT_EQ(floorConstructionScreen(c.type, heat, cool), kForward);
        EXPECT_EQ(heat, c.heat);
        EXPECT_EQ(cool, c.cool);
    }
}

TEST_F(EnvelopeScreensTest, FloorConstructionDefaultsAndKeptValues) {
    struct Case {
        const char* name;
        float heat, cool;
        const char* keys;
        float heatAfter, coolAfter;
        Flow flow;
    };
    // With no heat factor, Enter and Esc both store heat 0.312 with cool 0, although row "A" of
    // type "C" holds cool 0.386.
    const Case cases[] = {
        {"no factor, Enter", 0, 0.3F, "{Enter}", 0.312F, 0, kForward},
        {"no factor, Esc", 0, 0.3F, "{Esc}", 0.312F, 0, kBack},
        {"Enter keeps", 0.08F, 0.084F, "K{Enter}", 0.08F, 0.084F, kForward},
        {"Esc keeps", 0.08F, 0.084F, "{Esc}", 0.08F, 0.084F, kBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.type(c.keys);
        float heat = c.heat, cool = c.cool;
        EXPECT_EQ(floorConstructionScreen("C", heat, cool), c.flow);
        EXPECT_EQ(heat, c.heatAfter);
        EXPECT_EQ(cool, c.coolAfter);
    }
}

TEST_F(EnvelopeScreensTest, FloorsWithoutAConstructionListShowNothingAndAskNothing) {
    struct Case {
        const char* type;
        float heat, cool;
    };
    // Type "F" stores heat 0.028 and cool 0 without asking; "A", the unknown "X" and the empty
    // type zero both factors.
    for (const Case& c : {Case{"A", 0, 0}, Case{"F", 0.028F, 0}, Case{"X", 0, 0}, Case{"", 0, 0}}) {
        SCOPED_TRACE(c.type);
        float heat = 0.5F, cool = 0.5F;
        // kNothingAsked, not kForward, tells the caller that no screen was shown.
        EXPECT_EQ(floorConstructionScreen(c.type, heat, cool), kNothingAsked);
        EXPECT_EQ(heat, c.heat);
        EXPECT_EQ(cool, c.cool);
    }
    EXPECT_TRUE(host.keyWaits.empty());
    // No key wait and no tone, since no screen was drawn.
    EXPECT_TRUE(host.recordingSpeaker().tones.empty());
}

// --- walls ---------------------------------------------------------------------------------

TEST_F(EnvelopeScreensTest, EveryWallKeyStoresItsFactorWithTheStoredPhrasing) {
    struct List {
        const char* answer;
        const char* screen;
        std::span<const WallRow> rows;
    };
    for (const List& list : {List{"N", "wallwithnoins", kUninsulatedWallTable},
                             List{"Y", "wallwithins", kInsulatedWallTable}}) {
        for (const WallRow& row : list.rows) {
            SCOPED_TRACE(std::string(list.answer) + row.key);
            // The answer key picks the list on the question screen, then a rejected letter and the
            // row key give three waits in all.
            host.type(list.answer + pastTheEnd(list.rows) + row.key);
            float factor = 0.07F;
            std::string text = " Frame w/R-11. ";
            EXPECT_EQ(wallConstructionScreen(factor, text), kForward);
            EXPECT_EQ(factor, row.factor);
            // The text kept is the row's stored phrasing, which can differ from the phrasing the
            // screens display.
            EXPECT_EQ(text, row.storedPhrasing);
            EXPECT_EQ(screensWaitedOn(),
                      (Strings{"wallinsulatedyesorno", list.screen, list.screen}));
        }
    }
}

TEST_F(EnvelopeScreensTest, WallRowsHoldTheirFactorsAndPhrasings) {
    struct Case {
        const char* keys;
        float factor;
        const char* stored;
    };
    const Case cases[] = {
        {"NA", 0.51F, " Non-ins. 8 - 12 in. block. "},
        {"NB", 0.147F, " Non-ins. 8 - 12 in. block, 2 - 5 ft. below grade. "},
        {"ND", 0.4F, " Non-ins. 4 in. brick + 8 in. block. "},
        {"YB", 0.077F, " 8 - 12 in. block, w/R-11. "},
        {"YJ", 0.133F, " 4 in. brick + 8 in. block, w/R-5. "},
        {"YM", 0.07F, " Frame wall w/R-11. "},
        {"YN", 0.055F, " Frame wall w/R-19. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        host.type(c.keys);
        float factor = 0.5F;
        std::string text = "x";
        EXPECT_EQ(wallConstructionScreen(factor, text), kForward);
        EXPECT_EQ(factor, c.factor);
        EXPECT_EQ(text, c.stored);
    }
}

TEST_F(EnvelopeScreensTest, WallScreensOpenOnTheCurrentPhrasingAndFinishOnTheStoredOne) {
    struct Case {
        const char* name;
        float factor;
        const char* text;
        const char* keys;
        const char* shown;  // on the question screen
        float factorAfter;
        const char* textAfter;
        Flow flow;
    };
    // The question screen shows the phrasing known for the current factor, " 8 -12 in. block
    // w/R-11. " for 0.077. Esc writes that shown phrasing into the text, while Enter stores the
    // row's phrasing " 8 - 12 in. block, w/R-11. ". An empty text opens on the frame wall and sets
    // 0.07. A factor of 0 shows the old text, and Enter then stores " None selected. ". An
    // unmatched factor keeps its text on Enter.
    const Case cases[] = {
        {"Esc keeps the current phrasing", 0.077F, "old", "{Esc}", " 8 -12 in. block w/R-11. ",
         0.077F, " 8 -12 in. block w/R-11. ", kBack},
        {"Enter stores", 0.077F, "old", "{Enter}", " 8 -12 in. block w/R-11. ", 0.077F,
         " 8 - 12 in. block, w/R-11. ", kForward},
        {"Enter on a list stores", 0.077F, "old", "Y{Enter}", " 8 -12 in. block w/R-11. ", 0.077F,
         " 8 - 12 in. block, w/R-11. ", kForward},
        {"Esc on a list, then Esc", 0.102F, "old", "N{Esc}{Esc}",
         " Non-ins.8 - 12 in. block  5 - 8 ft. below grade. ", 0.102F,
         " Non-ins.8 - 12 in. block  5 - 8 ft. below grade. ", kBack},
        {"no text: frame wall, Esc", 0.5F, "", "{Esc}", " Frame w/R-11. ", 0.07F, " Frame w/R-11. ",
         kBack},
        {"no text: frame wall, Enter", 0.5F, "", "{Enter}", " Frame w/R-11. ", 0.07F,
         " Frame wall w/R-11. ", kForward},
        {"no factor, Enter", 0, " Old text. ", "{Enter}", " Old text. ", 0, " None selected. ",
         kForward},
        {"no factor, Esc", 0, " Old text. ", "{Esc}", " Old text. ", 0, " Old text. ", kBack},
        {"unknown factor", 0.123F, " Old text. ", "{Enter}", " Old text. ", 0.123F, " Old text. ",
         kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.type(c.keys);
        float factor = c.factor;
        std::string text = c.text;
        EXPECT_EQ(wallConstructionScreen(factor, text), c.flow);
        EXPECT_EQ(factor, c.factorAfter);
        EXPECT_EQ(text, c.textAfter);
        const std::string_view shown = c.shown;
        // The first wait is always the question screen, where the current phrasing is centred on
        // row 10.
        EXPECT_EQ(
            host.keyWaits.front().text(10, centredColumn(shown), static_cast<int>(shown.size())),
            shown);
        // Cleared directly, since the screen names are not checked in this test.
        host.keyWaits.clear();
    }
}

TEST_F(EnvelopeScreensTest, WallScreensPrintTheTextAtOneColumn) {
    // Each list is entered and left with Esc back to the question, and the last Esc leaves the
    // question itself, giving five waits.
    host.type("N{Esc}Y{Esc}{Esc}");
    float factor = 0.077F;
    std::string text = "old";
    EXPECT_EQ(wallConstructionScreen(factor, text), kBack);
    // Copied before screensWaitedOn clears the recorded waits.
    const std::vector<host::ScreenSnapshot> waits = host.keyWaits;
    EXPECT_EQ(screensWaitedOn(),
              (Strings{"wallinsulatedyesorno", "wallwithnoins", "wallinsulatedyesorno",
                       "wallwithins", "wallinsulatedyesorno"}));

    const std::string line = " 8 -12 in. block w/R-11. ";  // 25 characters: column 27
    const host::ScreenSnapshot& question = waits[0];
    const host::ScreenSnapshot& uninsulated = waits[1];
    const host::ScreenSnapshot& insulated = waits[3];
    EXPECT_EQ(question.text(10, 27, 25), line);
    // The uninsulated list draws the same text on row 18 and the insulated list on row 19, at the
    // same column.
    EXPECT_EQ(uninsulated.text(18, 27, 25), line);
    EXPECT_EQ(insulated.text(19, 27, 25), line);
    for (const auto& [snapshot, row] :
         {std::pair{&question, 10}, std::pair{&uninsulated, 18}, std::pair{&insulated, 19}}) {
        EXPECT_EQ(snapshot->cell(row, 27).attribute, kYellowOnBlue) << row;
    }
    // The question has the choice legend; the lists the F1 legend alone, two rows higher.
    EXPECT_EQ(question.at(places::helpLegend), "  F1 for HELP  ");
    EXPECT_EQ(question.at(places::choiceViewEditNote), kViewEditNote);
    // Row 20 from column 32 on both lists.
    EXPECT_EQ(uninsulated.text(20, 32, 15), "  F1 for HELP  ");
    EXPECT_EQ(insulated.text(20, 32, 15), "  F1 for HELP  ");
    // The insulated list leaves the usual F1 place blank.
    EXPECT_EQ(insulated.at(places::helpLegend), std::string(15, ' '));
    // Only the uninsulated list puts its yellow-on-red blank at (6, 73).
    EXPECT_EQ(uninsulated.cell(6, 73), (host::Cell{' ', kYellowOnRed}));
    EXPECT_NE(insulated.cell(6, 73).attribute, kYellowOnRed);
}

// --- common keys ---------------------------------------------------------------------------

using ScreenRun = std::function<console::Flow(AnalysisRecord&)>;

// Each adapter binds an AnalysisRecord's fields to one screen's parameters, so a table of cases
// can run any screen through a ScreenRun.
console::Flow runWall(AnalysisRecord& r) {
    return wallConstructionScreen(r.wallFactor, r.wallText);
}
console::Flow runFloorType(AnalysisRecord& r) {
    return floorTypeScreen(r.floorType);
}
console::Flow runFloorConstruction(AnalysisRecord& r) {
    // The floor type is read from the record, so a test must set floorType for a list to be asked.
    return floorConstructionScreen(r.floorType, r.floorHeatFactor, r.floorCoolFactor);
}
console::Flow runCeilingType(AnalysisRecord& r) {
    return ceilingTypeScreen(r.ceilingType);
}
console::Flow runCeilingInsulation(AnalysisRecord& r) {
    // The ceiling type is likewise read from the record.
    return ceilingInsulationScreen(r.ceilingType, r.ceilingHeatFactor, r.ceilingCoolFactor,
                                   r.ceilingInsulationText);
}

TEST_F(EnvelopeScreensTest, CapsLockAfterEachWayOut) {
    struct Case {
        const char* name;
        ScreenRun run;
        const char* keys;
        bool capsLockAfter;
    };
    // Caps Lock is expected on at every key wait. What it is left at afterwards depends on the
    // screen and on how it was left, as the table lists.
    const Case cases[] = {
        {"ceiling type, letter", runCeilingType, "C", true},
        {"ceiling type, Enter", runCeilingType, "{Enter}", true},
        {"ceiling type, Esc", runCeilingType, "{Esc}", false},
        {"insulation, letter", runCeilingInsulation, "C", false},
        {"insulation, Enter", runCeilingInsulation, "{Enter}", false},
        {"insulation, Esc", runCeilingInsulation, "{Esc}", true},
        {"floor type, letter", runFloorType, "C", false},
        {"floor type, Esc", runFloorType, "{Esc}", false},
        {"floor construction, letter", runFloorConstruction, "C", false},
        {"floor construction, Esc", runFloorConstruction, "{Esc}", false},
        {"wall, list letter", runWall, "YC", false},
        {"wall, Enter", runWall, "{Enter}", false},
        {"wall, Esc", runWall, "N{Esc}{Esc}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case so the state afterwards comes only from this run.
        host.keyboard().setCapsLock(false);
        host.type(c.keys);
        AnalysisRecord record;
        // Type "B" gives both the floor construction screen and the ceiling insulation screen a
        // list to ask from.
        record.floorType = "B";
        record.ceilingType = "B";
        (void)c.run(record);
        EXPECT_TRUE(std::all_of(host.keyWaits.begin(), host.keyWaits.end(),
                                [](const host::ScreenSnapshot& s) { return s.capsLock; }));
        EXPECT_EQ(host.keyboard().capsLock(), c.capsLockAfter);
        // Every screen is expected to restore the 0x07 attribute, whatever key it was left by.
        EXPECT_EQ(console::currentAttribute(), 0x07);
        host.keyWaits.clear();
    }
}

// F1 must record the screen's help topic and F10 must count one exit. Each must then draw the same
// screen again, and Enter finally leaves it.
TEST_F(EnvelopeScreensTest, HelpAndExitRunTheirHooksAndDrawTheSameScreenAgain) {
    struct Case {
        const char* screen;
        ScreenRun run;
        const char* floorType;
        const char* ceilingType;
        const char* before;  // keys that reach the screen
        const char* topic;
    };
    // Empty types leave the list screens to the "before" keys and the record's types; "C" and "E"
    // pick the hardwood and concrete lists.
    const Case cases[] = {
        {"wallinsulatedyesorno", runWall, "", "", "", "wallinsulation1A"},
        {"wallwithnoins", runWall, "", "", "N", "wallinsulation1A"},
        {"wallwithins", runWall, "", "", "Y", "wallinsulation1A"},
        {"floortype", runFloorType, "", "", "", "foundat2a"},
        {"hardwood", runFloorConstruction, "C", "", "", "foundat2a"},
        {"concrete", runFloorConstruction, "E", "", "", "foundat2a"},
        {"ceiltype", runCeilingType, "", "", "", "ceilings2a"},
        {"ceilvent", runCeilingInsulation, "", "B", "", "ceilings2a"},
        {"ceilraft", runCeilingInsulation, "", "C", "", "ceilings2a"},
        {"ceilcombin", runCeilingInsulation, "", "D", "", "ceilings2a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        helpTopics.clear();
        exits = 0;
        // The keys reach the screen, then F1, F10 and Enter are each answered on that same screen.
        host.type(c.before).type("{F1}{F10}{Enter}");
        AnalysisRecord record;
        record.floorType = c.floorType;
        record.ceilingType = c.ceilingType;
        EXPECT_EQ(c.run(record), kForward);
        EXPECT_EQ(helpTopics, Strings{c.topic});
        EXPECT_EQ(exits, 1);
        Strings shown = screensWaitedOn();
        // Keeps the last three waits, dropping any waits the "before" keys made on the question
        // screen.
        shown.erase(shown.begin(), shown.end() - 3);
        // Three waits on one screen: before F1, after help, after exit.
        EXPECT_EQ(shown, Strings(3, c.screen));
        EXPECT_EQ(host.text(5, 1, 11), std::string(11, ' '));  // the hooks' screens are gone
        // Every typed key was read, so no key was left over or ignored.
        EXPECT_TRUE(scriptUsedUp());
    }
}

}  // namespace
}  // namespace zem::calc
