// The input screens as the build ships them: every screen the programs draw from zemscrns.slb is
// in the library, and its picture leaves blank each place that the programs print over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/test_host.h"
#include "console/screen_library.h"
#include "tests/support/host_files.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_places.h"

namespace zem::console {
namespace {

namespace places = test::places;

// A place that a program prints over after drawing the screen, named where the tests read it.
struct Place {
    // The library name of the screen, compared exactly against the test parameter. Because it
    // views a string literal in a constexpr table, it stays valid for the whole run, and
    // screenNames can keep views of it in a set. Every table row with the same name is checked by
    // the one test case for that screen.
    std::string_view screen;
    // The run of cells that the program overwrites: length cells on one row, starting at col. The
    // test checks columns col through col + length - 1, so a run of length 64 starting at column
    // 12 covers columns 12 to 75.
    host::ScreenPlace place;
    // Read only when a failure message is built, to say what the program writes there. It plays no
    // part in whether a place passes.
    std::string_view printed;
};

// Values shown in the console's number form take at most 10 cells in plain notation (sign,
// seven digits, point and the trailing blank); the lines that carry one are counted that wide.
// Centred lines are given for the longest text that can be centred there.
constexpr Place kPlaces[] = {
    // screen, where, what is printed there
    {"opening", places::title, "title \" ZEM ANALYSIS\""},
    {"opening", places::titleNotice, "notice line"},
    {"opening", places::pressAnyKey, "\" Press any key to continue... \""},

    {"winteroutside", places::title, "title"},
    {"winteroutside", places::titleNotice, "notice line"},
    {"winteroutside", {12, 12, 64}, "\" Current winter temperature of [\" value line"},
    {"winteroutside", places::typedNumber, "typed number"},
    {"winteroutside", places::numberViewEditNote, "View/Edit note"},
    {"winteroutside", places::helpLegend, "\"  F1 for HELP  \""},
    {"winteroutside", places::numberPrompt, "\" Enter the desired <<NUMERICAL>> amount \""},

    {"winterinside", places::title, "title"},
    {"winterinside", places::titleNotice, "notice line"},
    {"winterinside", {12, 11, 64}, "\" Current inside temperature of [\" value line"},
    {"winterinside", places::typedNumber, "typed number"},
    {"winterinside", places::numberViewEditNote, "View/Edit note"},
    {"winterinside", places::helpLegend, "F1 legend"},
    {"winterinside", places::numberPrompt, "numerical amount prompt"},

    {"summeroutside", places::title, "title"},
    {"summeroutside", places::titleNotice, "notice line"},
    {"summeroutside", {14, 12, 64}, "\" Current summer temperature of [\" value line"},
    {"summeroutside", places::choiceViewEditNote, "View/Edit note"},
    {"summeroutside", places::helpLegend, "F1 legend"},

    {"summerinside", places::title, "title"},
    {"summerinside", places::titleNotice, "notice line"},
    {"summerinside", {12, 12, 64}, "\" Current inside temperature of [\" value line"},
    {"summerinside", places::typedNumber, "typed number"},
    {"summerinside", places::numberViewEditNote, "View/Edit note"},
    {"summerinside", places::helpLegend, "F1 legend"},
    {"summerinside", places::numberPrompt, "numerical amount prompt"},

    {"perimeterinput", places::title, "title"},
    {"perimeterinput", places::titleNotice, "notice line"},
    {"perimeterinput", {12, 21, 41}, "\" Current perimeter of [\" value line"},
    {"perimeterinput", {17, 38, 15}, "typed number"},
    {"perimeterinput", places::numberViewEditNote, "View/Edit note"},
    {"perimeterinput", places::helpLegend, "F1 legend"},
    {"perimeterinput", places::numberPrompt, "numerical amount prompt"},

    {"wallheigth", places::title, "title"},
    {"wallheigth", places::titleNotice, "notice line"},
    {"wallheigth", {12, 22, 43}, "\" Current wall heigth of [\" value line"},
    {"wallheigth", places::typedNumber, "typed number"},
    {"wallheigth", places::numberViewEditNote, "View/Edit note"},
    {"wallheigth", places::helpLegend, "F1 legend"},
    {"wallheigth", places::numberPrompt, "numerical amount prompt"},

    {"floorspace", places::title, "title"},
    {"floorspace", places::titleNotice, "notice line"},
    {"floorspace", {11, 14, 56}, "\" Current total floor space of [\" value line"},
    {"floorspace", {17, 38, 15}, "typed number"},
    {"floorspace", places::numberViewEditNote, "View/Edit note"},
    {"floorspace", places::helpLegend, "F1 legend"},
    {"floorspace", places::numberPrompt, "numerical amount prompt"},

    {"wallinsulatedyesorno", places::title, "title"},
    {"wallinsulatedyesorno", places::titleNotice, "notice line"},
    {"wallinsulatedyesorno", {10, 14, 51}, "wall text, centred"},
    {"wallinsulatedyesorno", places::choiceViewEditNote, "View/Edit note"},
    {"wallinsulatedyesorno", places::helpLegend, "F1 legend"},

    {"wallwithnoins", places::title, "title"},
    {"wallwithnoins", places::titleNotice, "notice line"},
    {"wallwithnoins", {6, 73, 1}, "yellow on red blank"},
    {"wallwithnoins", {18, 14, 51}, "wall text, centred"},
    {"wallwithnoins", {20, 32, 15}, "F1 legend"},

    {"wallwithins", places::title, "title"},
    {"wallwithins", places::titleNotice, "notice line"},
    {"wallwithins", {19, 14, 51}, "wall text, centred"},
    {"wallwithins", {20, 32, 15}, "F1 legend"},

    {"floortype", places::title, "title"},
    {"floortype", places::titleNotice, "notice line"},
    {"floortype", places::choiceViewEditNote, "View/Edit note"},
    {"floortype", {21, 6, 67}, "\" Floor type -->  \" line, centred"},
    {"floortype", places::helpLegend, "F1 legend"},

    {"hardwood", places::title, "title"},
    {"hardwood", places::titleNotice, "notice line"},
    {"hardwood", {15, 9, 61}, "\" Floor type -->  \" line, centred"},
    {"hardwood", places::helpLegend, "F1 legend"},

    {"concrete", places::title, "title"},
    {"concrete", places::titleNotice, "notice line"},
    {"concrete", {9, 6, 67}, "\" Floor type -->  \" line, centred"},
    {"concrete", places::helpLegend, "F1 legend"},

    {"ceiltype", places::title, "title"},
    {"ceiltype", places::titleNotice, "notice line"},
    {"ceiltype", {9, 6, 67}, "\" Ceiling type -->  \" line, centred"},
    {"ceiltype", places::helpLegend, "F1 legend"},

    {"ceilvent", places::title, "title"},
    {"ceilvent", places::titleNotice, "notice line"},
    {"ceilvent", {15, 19, 41}, "ceiling type, centred"},
    {"ceilvent", places::helpLegend, "F1 legend"},

    {"ceilraft", places::title, "title"},
    {"ceilraft", places::titleNotice, "notice line"},
    {"ceilraft", {15, 22, 35}, "ceiling type, centred"},
    {"ceilraft", places::helpLegend, "F1 legend"},

    {"ceilcombin", places::title, "title"},
    {"ceilcombin", places::titleNotice, "notice line"},
    {"ceilcombin", {15, 18, 43}, "ceiling type, centred"},
    {"ceilcombin", places::helpLegend, "F1 legend"},

    {"reslts1", places::title, "title"},
    {"reslts1", places::titleNotice, "notice line"},
    {"reslts1", places::heatingLoad, "heating load and \" BTU's\""},
    {"reslts1", places::heatingAirFlow, "heating air flow and \" CFM's for proper heating.\""},
    {"reslts1", places::coolingLoad, "cooling load and \" BTU's\""},
    {"reslts1", places::coolingTons, "tons and \" tons of cooling.\""},
    {"reslts1", places::coolingAirFlow, "cooling air flow of the band and \" CFM's.\""},
    {"reslts1", places::lowBandAirFlow, "lowest band air flow"},
    {"reslts1", places::middleBandAirFlow, "middle band air flow"},
    {"reslts1", places::highBandAirFlow, "highest band air flow"},
    {"reslts1", places::resultsQuestionRow, "follow-up questions, row blanked first"},
    {"reslts1", places::backKeyLegend, "\"[ESC] to PREV\""},
    {"reslts1", places::quitKeyLegend, "\"[F10] to QUIT\""},

    {"loadbreakdown", places::title, "title"},
    {"loadbreakdown", places::titleNotice, "notice line"},
    {"loadbreakdown", {4, 14, 16}, "heating load and \" Btu/h\""},
    {"loadbreakdown", {4, 54, 16}, "cooling load and \" Btu/h\""},
    {"loadbreakdown", {7, 3, 37}, "heating part"},
    {"loadbreakdown", {7, 42, 38}, "cooling part"},
    {"loadbreakdown", {8, 3, 37}, "heating part"},
    {"loadbreakdown", {8, 42, 38}, "cooling part"},
    {"loadbreakdown", {9, 3, 37}, "heating part"},
    {"loadbreakdown", {9, 42, 38}, "cooling part"},
    {"loadbreakdown", {10, 3, 37}, "heating part"},
    {"loadbreakdown", {10, 42, 38}, "cooling part"},
    {"loadbreakdown", {11, 3, 37}, "heating part"},
    {"loadbreakdown", {11, 42, 38}, "cooling part"},
    {"loadbreakdown", {12, 3, 37}, "heating part"},
    {"loadbreakdown", {12, 42, 38}, "cooling part"},
    {"loadbreakdown", {13, 3, 37}, "heating part"},
    {"loadbreakdown", {13, 42, 38}, "cooling part"},
    {"loadbreakdown", {14, 3, 37}, "heating part"},
    {"loadbreakdown", {14, 42, 38}, "cooling part"},
    {"loadbreakdown", {15, 3, 37}, "heating part"},
    {"loadbreakdown", {15, 42, 38}, "cooling part"},
    {"loadbreakdown", {16, 3, 37}, "heating part"},
    {"loadbreakdown", {16, 42, 38}, "cooling part"},
    {"loadbreakdown", {17, 3, 37}, "heating part"},
    {"loadbreakdown", {17, 42, 38}, "cooling part"},
    {"loadbreakdown", {18, 3, 37}, "heating part"},
    {"loadbreakdown", {18, 42, 38}, "cooling part"},
    {"loadbreakdown", {22, 55, 25}, "summer multiplier and outside temperature"},

    {"edmenu1", places::title, "title"},
    {"edmenu1", places::titleNotice, "notice line"},
    {"edmenu1", {4, 54, 18}, "winter outside temperature and \"degrees.\""},
    {"edmenu1", {5, 54, 18}, "winter inside temperature"},
    {"edmenu1", {6, 54, 18}, "heating difference"},
    {"edmenu1", {8, 54, 18}, "summer outside temperature"},
    {"edmenu1", {9, 54, 18}, "summer inside temperature"},
    {"edmenu1", {10, 54, 18}, "cooling difference"},
    {"edmenu1", {12, 54, 15}, "perimeter and \"feet.\""},
    {"edmenu1", {13, 54, 16}, "wall height and \"feet. \""},
    {"edmenu1", {14, 54, 10}, "door count"},
    {"edmenu1", {15, 54, 22}, "floor space and \"square feet.\""},
    {"edmenu1", {16, 54, 10}, "person count"},
    {"edmenu1", {18, 55, 26}, "client name, to the end of the row"},
    {"edmenu1", {19, 55, 26}, "analysis date, to the end of the row"},
    {"edmenu1", {21, 10, 59}, "item L, office equipment, on business runs"},
    {"edmenu1", {22, 10, 59}, "item M, lights, on business runs"},
    {"edmenu1", places::correctionPrompt, "\"Check the above data for errors, ...\""},
    {"edmenu1", places::backKeyLegend, "\"[ESC] to PREV\""},
    {"edmenu1", places::continuePrompt, "\"or press [ENTER] to continue.\""},
    {"edmenu1", places::quitKeyLegend, "\"[F10] to QUIT\""},

    {"edmenu2", places::title, "title"},
    {"edmenu2", places::titleNotice, "notice line"},
    {"edmenu2", {4, 33, 39}, "window description"},
    {"edmenu2", {5, 32, 10}, "window heat factor"},
    {"edmenu2", {7, 1, 76}, "the five window cooling factors in brackets"},
    {"edmenu2", {8, 32, 10}, "window count total"},
    {"edmenu2", {9, 33, 38}, "floor description"},
    {"edmenu2", {10, 32, 10}, "floor heat factor"},
    {"edmenu2", {11, 32, 10}, "floor cool factor"},
    {"edmenu2", {12, 33, 42}, "ceiling description"},
    {"edmenu2", {13, 33, 40}, "ceiling insulation text"},
    {"edmenu2", {14, 32, 10}, "ceiling heat factor"},
    {"edmenu2", {15, 32, 10}, "ceiling cool factor"},
    {"edmenu2", {16, 33, 48}, "wall text"},
    {"edmenu2", {17, 1, 3}, "the longest wall text running on"},
    {"edmenu2", {17, 32, 10}, "wall factor"},
    {"edmenu2", {18, 33, 34}, "door description"},
    {"edmenu2", {19, 32, 10}, "door heat factor"},
    {"edmenu2", {20, 32, 10}, "door cool factor"},
    {"edmenu2", places::correctionPrompt, "correction prompt"},
    {"edmenu2", places::backKeyLegend, "\"[ESC] to PREV\""},
    {"edmenu2", places::continuePrompt, "\"or press [ENTER] to continue.\""},
    {"edmenu2", places::quitKeyLegend, "\"[F10] to QUIT\""},

    {"busyesorno", places::title, "title"},
    {"busyesorno", places::titleNotice, "notice line"},

    {"exitzem", places::title, "title (drawn over the red work area)"},
    {"utilsyesorno", places::title, "title (drawn over the red work area)"},

    {"lesszero", places::title, "title"},
    {"lesszero", places::titleNotice, "notice line"},
    {"lesszero", places::pressAnyKey, "\" Press any key to continue... \""},

    {"nonzero", places::title, "title"},
    {"nonzero", places::titleNotice, "notice line"},
    {"nonzero", places::pressAnyKey, "\" Press any key to continue... \""},

    {"winnumnorth", places::title, "title"},
    {"winnumnorth", places::titleNotice, "notice line"},
    {"winnumnorth", {12, 16, 51}, "\" Currently there are [\" windows line"},
    {"winnumnorth", places::typedNumber, "typed number"},
    {"winnumnorth", places::numberViewEditNote, "View/Edit note"},
    {"winnumnorth", places::helpLegend, "F1 legend"},
    {"winnumnorth", places::numberPrompt, "numerical amount prompt"},

    {"winnumnorthWE", places::title, "title"},
    {"winnumnorthWE", places::titleNotice, "notice line"},
    {"winnumnorthWE", {12, 16, 51}, "windows line"},
    {"winnumnorthWE", places::typedNumber, "typed number"},
    {"winnumnorthWE", places::numberViewEditNote, "View/Edit note"},
    {"winnumnorthWE", places::helpLegend, "F1 legend"},
    {"winnumnorthWE", places::numberPrompt, "numerical amount prompt"},

    {"winnumwe", places::title, "title"},
    {"winnumwe", places::titleNotice, "notice line"},
    {"winnumwe", {12, 16, 51}, "windows line"},
    {"winnumwe", places::typedNumber, "typed number"},
    {"winnumwe", places::numberViewEditNote, "View/Edit note"},
    {"winnumwe", places::helpLegend, "F1 legend"},
    {"winnumwe", places::numberPrompt, "numerical amount prompt"},

    {"winnumsouthwe", places::title, "title"},
    {"winnumsouthwe", places::titleNotice, "notice line"},
    {"winnumsouthwe", {12, 16, 51}, "windows line"},
    {"winnumsouthwe", places::typedNumber, "typed number"},
    {"winnumsouthwe", places::numberViewEditNote, "View/Edit note"},
    {"winnumsouthwe", places::helpLegend, "F1 legend"},
    {"winnumsouthwe", places::numberPrompt, "numerical amount prompt"},

    {"winnumsouth", places::title, "title"},
    {"winnumsouth", places::titleNotice, "notice line"},
    {"winnumsouth", {12, 16, 51}, "windows line"},
    {"winnumsouth", places::typedNumber, "typed number"},
    {"winnumsouth", places::numberViewEditNote, "View/Edit note"},
    {"winnumsouth", places::helpLegend, "F1 legend"},
    {"winnumsouth", places::numberPrompt, "numerical amount prompt"},

    {"windowtype3", places::title, "title"},
    {"windowtype3", places::titleNotice, "notice line"},
    {"windowtype3", {3, 33, 15}, "F1 legend"},
    {"windowtype3", {20, 1, 72}, "row blanked, then \" Window type -->  \" line at 15"},
    {"windowtype3", {23, 32, 15}, "blanked before help"},
    {"windowtype3", places::selectionPrompt, "\" Make your selection.... \""},

    {"doornum", places::title, "title"},
    {"doornum", places::titleNotice, "notice line"},
    {"doornum", {12, 18, 49}, "\" Currently there are [\" doors line"},
    {"doornum", places::typedNumber, "typed number"},
    {"doornum", places::numberViewEditNote, "View/Edit note"},
    {"doornum", places::helpLegend, "F1 legend"},
    {"doornum", places::numberPrompt, "numerical amount prompt"},

    {"doortype", places::title, "title"},
    {"doortype", places::titleNotice, "notice line"},
    {"doortype", places::choiceViewEditNote, "View/Edit note"},
    {"doortype", {21, 9, 61}, "\" Current door type of -->  \" line, centred"},
    {"doortype", places::helpLegend, "F1 legend"},

    {"personsinput", places::title, "title"},
    {"personsinput", places::titleNotice, "notice line"},
    {"personsinput", {12, 11, 64}, "\" There are currently [\" persons line"},
    {"personsinput", {17, 38, 15}, "typed number"},
    {"personsinput", places::numberViewEditNote, "View/Edit note"},
    {"personsinput", places::helpLegend, "F1 legend"},
    {"personsinput", places::numberPrompt, "numerical amount prompt"},

    {"equipmntinput", places::title, "title"},
    {"equipmntinput", places::titleNotice, "notice line"},
    {"equipmntinput", {12, 12, 62}, "\" There are currently [\" units line"},
    {"equipmntinput", {17, 38, 15}, "typed number"},
    {"equipmntinput", places::numberViewEditNote, "View/Edit note"},
    {"equipmntinput", places::helpLegend, "F1 legend"},
    {"equipmntinput", places::numberPrompt, "numerical amount prompt"},

    {"lightsinput", places::title, "title"},
    {"lightsinput", places::titleNotice, "notice line"},
    {"lightsinput", {12, 12, 62}, "\" There are currently [\" units line"},
    {"lightsinput", {17, 38, 15}, "typed number"},
    {"lightsinput", places::numberViewEditNote, "View/Edit note"},
    {"lightsinput", places::helpLegend, "F1 legend"},
    {"lightsinput", places::numberPrompt, "numerical amount prompt"},

    {"resorcomm", places::title, "title"},
    {"resorcomm", places::titleNotice, "notice line"},

    {"dateinput", places::title, "title"},
    {"dateinput", places::titleNotice, "notice line"},
    {"dateinput", {11, 34, 12}, "today's date between blanks"},
    {"dateinput", {13, 24, 31}, "\" Analysis date: [ \" date \" ] \""},
    {"dateinput", {21, 36, 15}, "typed date"},
    {"dateinput", places::helpLegend, "blanked when a date is typed"},
};

// The screens of the table, each once, in the table's order.
std::vector<std::string> screenNames() {
    // The screens come out in the order of their first row in the table. So "opening" comes first
    // and "dateinput" last, and the test instances are listed in the same order.
    std::vector<std::string> names;
    // Holds views rather than copies, which is sound because each view points into a literal
    // stored in kPlaces.
    std::set<std::string_view> seen;
    // Most screens have many rows; "loadbreakdown" alone has more than thirty. The set collapses
    // each screen to one entry.
    for (const Place& place : kPlaces) {
        // insert returns true in .second only the first time a name is seen. A later row for the
        // same screen adds nothing, so each screen yields exactly one test parameter. Google Test
        // rejects two instances with the same generated name, so the list must not repeat a name.
        if (seen.insert(place.screen).second) names.emplace_back(place.screen);
    }
    // Returned by value, so the list is built once when the suite's parameters are registered.
    return names;
}

// A cell the library leaves alone keeps this; the picture's own blanks are spaces.
constexpr host::Cell kUntouched{0x01, 0x47};

// The staged library in a scratch directory: the reader looks for libraries in the current
// directory only.
class StagedLibraryDirectory : public test::ScratchDirectory {
public:
    // Copying in the constructor puts the file in the scratch directory before any test body runs,
    // since fixture members are built before the body. The test then opens the library by bare
    // file name, which relies on the reader looking in the current directory, as the comment above
    // states.
    StagedLibraryDirectory() { test::copyStagedFiles(path(), {"zemscrns.slb"}); }
};

// Parameterised by screen name, so each screen in the table becomes its own test case and can pass
// or fail separately.
class ShippedScreenPlaces : public ::testing::TestWithParam<std::string> {
protected:
    // Google Test calls TearDown even after a fatal ASSERT in the body. The library is therefore
    // closed on every path, and this happens before the members below are destroyed. It runs both
    // after a failed open and after a failed draw.
    void TearDown() override { closeLibrary(); }

    // Declared before scope because scope is built from it. Members are built in declaration order
    // and destroyed in reverse, so the host outlives the scope that refers to it.
    host::TestHost host;
    // Built from host after host exists, and destroyed before host, as the member order requires.
    host::HostScope scope{host};
    // Declared last, so it is destroyed first, after TearDown has already closed the library.
    StagedLibraryDirectory directory;
};

// Two checks run for each screen. The named screen must be drawable from the shipped library. Then
// every place listed for it must come out as either a space or a cell the drawing never wrote. A
// screen with only a title row, such as "exitzem", still gets the first check.
TEST_P(ShippedScreenPlaces, ScreenIsInTheLibraryAndLeavesItsPlacesBlank) {
    // One of the names produced by screenNames, and also the suffix of this test's name.
    const std::string& name = GetParam();
    // Fills rows 1 through kScreenRows with a marker cell before drawing. Any cell still equal to
    // kUntouched afterwards is one the screen's picture did not cover, and that counts as blank
    // for the place. Without this fill, leftover cells could not be told apart from drawn ones.
    host.screen().fillRows(1, host::kScreenRows, kUntouched);
    // A fatal assertion: if the library cannot be opened, no screen can be checked, so the body
    // stops here.
    ASSERT_EQ(openLibrary("zemscrns.slb"), kLibraryOk);
    // Any status other than kLibraryOk is reported as the name being missing from the library. It
    // also stops the body, because checking cells of a screen that was never drawn would be
    // meaningless.
    ASSERT_EQ(drawNamedScreen(0, 0, name), kLibraryOk)
        << "\"" << name << "\" is not in the library";

    // Walks the whole table for every screen. Only rows whose screen matches this parameter are
    // examined.
    for (const auto& [screen, place, printed] : kPlaces) {
        // Exact, case-sensitive match, so "winnumnorthWE" and "winnumwe" are separate screens.
        if (screen != name) continue;
        // Moves across one row from col for length cells. The run never wraps onto the next row.
        for (int col = place.col; col < place.col + place.length; ++col) {
            // Read after the draw, so the cell holds either what the picture put there or the
            // marker from the fill.
            const host::Cell cell = host.cell(place.row, col);
            // A place is blank when the picture wrote a space there or left the marker untouched.
            // Any other character is what the program would print over, and that makes the check
            // fail. The message shows the character, its row and column, what the program writes
            // there, and the whole row for context.
            EXPECT_TRUE(cell.character == ' ' || cell == kUntouched)
                << name << " draws '" << static_cast<char>(cell.character) << "' at (" << place.row
                << ", " << col << "), where the program prints " << printed << "\nrow " << place.row
                << ": " << host.row(place.row);
            // Stops at the first drawn character in a place. A 64-cell place full of picture text
            // then yields one failure instead of up to 64. Checking continues with the screen's
            // other places.
            if (cell.character != ' ' && cell != kUntouched) break;  // one report per place
        }
    }
}

// The screen names are computed when the suite is registered. Adding a table row for a new screen
// adds a test case without any other change.
INSTANTIATE_TEST_SUITE_P(InputScreens, ShippedScreenPlaces, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Uses the screen name itself as the test-name suffix, for example
                             // InputScreens/ShippedScreenPlaces.ScreenIsInTheLibraryAndLeavesItsPlacesBlank/reslts1.
                             // Google Test accepts only letters, digits and underscores here,
                             // which every name in the table meets.
                             return info.param;
                         });

}  // namespace
}  // namespace zem::console
