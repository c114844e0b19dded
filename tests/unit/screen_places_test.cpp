// The input screens as the build ships them: every screen the programs draw from zemscrns.slb is
// in the library, and its picture leaves blank each place that the programs print over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/test_host.h"
#include "console/screen_library.h"

namespace zem::console {
namespace {

// One run of cells on one row that a program prints over after drawing the screen.
struct Place {
    std::string_view screen;
    int row;
    int col;
    int length;
    std::string_view printed;
};

// Values shown in the console's number form take at most 10 cells in plain notation (sign,
// seven digits, point and the trailing blank); the lines that carry one are counted that wide.
// Centred lines are given for the longest text that can be centred there.
constexpr Place kPlaces[] = {
    // screen                 row col len  printed there
    {"opening", 1, 23, 13, "title \" ZEM ANALYSIS\""},
    {"opening", 2, 30, 20, "notice line"},
    {"opening", 24, 26, 30, "\" Press any key to continue... \""},

    {"winteroutside", 1, 23, 13, "title"},
    {"winteroutside", 2, 30, 20, "notice line"},
    {"winteroutside", 12, 12, 64, "\" Current winter temperature of [\" value line"},
    {"winteroutside", 17, 39, 15, "typed number"},
    {"winteroutside", 19, 15, 50, "View/Edit note"},
    {"winteroutside", 23, 32, 15, "\"  F1 for HELP  \""},
    {"winteroutside", 24, 20, 40, "\" Enter the desired <<NUMERICAL>> amount \""},

    {"winterinside", 1, 23, 13, "title"},
    {"winterinside", 2, 30, 20, "notice line"},
    {"winterinside", 12, 11, 64, "\" Current inside temperature of [\" value line"},
    {"winterinside", 17, 39, 15, "typed number"},
    {"winterinside", 19, 15, 50, "View/Edit note"},
    {"winterinside", 23, 32, 15, "F1 legend"},
    {"winterinside", 24, 20, 40, "numerical amount prompt"},

    {"summeroutside", 1, 23, 13, "title"},
    {"summeroutside", 2, 30, 20, "notice line"},
    {"summeroutside", 14, 12, 64, "\" Current summer temperature of [\" value line"},
    {"summeroutside", 19, 16, 50, "View/Edit note"},
    {"summeroutside", 23, 32, 15, "F1 legend"},

    {"summerinside", 1, 23, 13, "title"},
    {"summerinside", 2, 30, 20, "notice line"},
    {"summerinside", 12, 12, 64, "\" Current inside temperature of [\" value line"},
    {"summerinside", 17, 39, 15, "typed number"},
    {"summerinside", 19, 15, 50, "View/Edit note"},
    {"summerinside", 23, 32, 15, "F1 legend"},
    {"summerinside", 24, 20, 40, "numerical amount prompt"},

    {"perimeterinput", 1, 23, 13, "title"},
    {"perimeterinput", 2, 30, 20, "notice line"},
    {"perimeterinput", 12, 21, 41, "\" Current perimeter of [\" value line"},
    {"perimeterinput", 17, 38, 15, "typed number"},
    {"perimeterinput", 19, 15, 50, "View/Edit note"},
    {"perimeterinput", 23, 32, 15, "F1 legend"},
    {"perimeterinput", 24, 20, 40, "numerical amount prompt"},

    {"wallheigth", 1, 23, 13, "title"},
    {"wallheigth", 2, 30, 20, "notice line"},
    {"wallheigth", 12, 22, 43, "\" Current wall heigth of [\" value line"},
    {"wallheigth", 17, 39, 15, "typed number"},
    {"wallheigth", 19, 15, 50, "View/Edit note"},
    {"wallheigth", 23, 32, 15, "F1 legend"},
    {"wallheigth", 24, 20, 40, "numerical amount prompt"},

    {"floorspace", 1, 23, 13, "title"},
    {"floorspace", 2, 30, 20, "notice line"},
    {"floorspace", 11, 14, 56, "\" Current total floor space of [\" value line"},
    {"floorspace", 17, 38, 15, "typed number"},
    {"floorspace", 19, 15, 50, "View/Edit note"},
    {"floorspace", 23, 32, 15, "F1 legend"},
    {"floorspace", 24, 20, 40, "numerical amount prompt"},

    {"wallinsulatedyesorno", 1, 23, 13, "title"},
    {"wallinsulatedyesorno", 2, 30, 20, "notice line"},
    {"wallinsulatedyesorno", 10, 14, 51, "wall text, centred"},
    {"wallinsulatedyesorno", 19, 16, 50, "View/Edit note"},
    {"wallinsulatedyesorno", 23, 32, 15, "F1 legend"},

    {"wallwithnoins", 1, 23, 13, "title"},
    {"wallwithnoins", 2, 30, 20, "notice line"},
    {"wallwithnoins", 6, 73, 1, "yellow on red blank"},
    {"wallwithnoins", 18, 14, 51, "wall text, centred"},
    {"wallwithnoins", 20, 32, 15, "F1 legend"},

    {"wallwithins", 1, 23, 13, "title"},
    {"wallwithins", 2, 30, 20, "notice line"},
    {"wallwithins", 19, 14, 51, "wall text, centred"},
    {"wallwithins", 20, 32, 15, "F1 legend"},

    {"floortype", 1, 23, 13, "title"},
    {"floortype", 2, 30, 20, "notice line"},
    {"floortype", 19, 16, 50, "View/Edit note"},
    {"floortype", 21, 6, 67, "\" Floor type -->  \" line, centred"},
    {"floortype", 23, 32, 15, "F1 legend"},

    {"hardwood", 1, 23, 13, "title"},
    {"hardwood", 2, 30, 20, "notice line"},
    {"hardwood", 15, 9, 61, "\" Floor type -->  \" line, centred"},
    {"hardwood", 23, 32, 15, "F1 legend"},

    {"concrete", 1, 23, 13, "title"},
    {"concrete", 2, 30, 20, "notice line"},
    {"concrete", 9, 6, 67, "\" Floor type -->  \" line, centred"},
    {"concrete", 23, 32, 15, "F1 legend"},

    {"ceiltype", 1, 23, 13, "title"},
    {"ceiltype", 2, 30, 20, "notice line"},
    {"ceiltype", 9, 6, 67, "\" Ceiling type -->  \" line, centred"},
    {"ceiltype", 23, 32, 15, "F1 legend"},

    {"ceilvent", 1, 23, 13, "title"},
    {"ceilvent", 2, 30, 20, "notice line"},
    {"ceilvent", 15, 19, 41, "ceiling type, centred"},
    {"ceilvent", 23, 32, 15, "F1 legend"},

    {"ceilraft", 1, 23, 13, "title"},
    {"ceilraft", 2, 30, 20, "notice line"},
    {"ceilraft", 15, 22, 35, "ceiling type, centred"},
    {"ceilraft", 23, 32, 15, "F1 legend"},

    {"ceilcombin", 1, 23, 13, "title"},
    {"ceilcombin", 2, 30, 20, "notice line"},
    {"ceilcombin", 15, 18, 43, "ceiling type, centred"},
    {"ceilcombin", 23, 32, 15, "F1 legend"},

    {"reslts1", 1, 23, 13, "title"},
    {"reslts1", 2, 30, 20, "notice line"},
    {"reslts1", 4, 60, 16, "heating load and \" BTU's\""},
    {"reslts1", 5, 36, 33, "heating air flow and \" CFM's for proper heating.\""},
    {"reslts1", 10, 60, 16, "cooling load and \" BTU's\""},
    {"reslts1", 11, 39, 25, "tons and \" tons of cooling.\""},
    {"reslts1", 12, 58, 14, "cooling air flow of the band and \" CFM's.\""},
    {"reslts1", 14, 56, 14, "lowest band air flow"},
    {"reslts1", 15, 56, 14, "middle band air flow"},
    {"reslts1", 16, 56, 14, "highest band air flow"},
    {"reslts1", 23, 1, 75, "follow-up questions, row blanked first"},
    {"reslts1", 24, 1, 13, "\"[ESC] to PREV\""},
    {"reslts1", 24, 68, 13, "\"[F10] to QUIT\""},

    {"loadbreakdown", 1, 23, 13, "title"},
    {"loadbreakdown", 2, 30, 20, "notice line"},
    {"loadbreakdown", 4, 14, 16, "heating load and \" Btu/h\""},
    {"loadbreakdown", 4, 54, 16, "cooling load and \" Btu/h\""},
    {"loadbreakdown", 7, 3, 37, "heating part"},
    {"loadbreakdown", 7, 42, 38, "cooling part"},
    {"loadbreakdown", 8, 3, 37, "heating part"},
    {"loadbreakdown", 8, 42, 38, "cooling part"},
    {"loadbreakdown", 9, 3, 37, "heating part"},
    {"loadbreakdown", 9, 42, 38, "cooling part"},
    {"loadbreakdown", 10, 3, 37, "heating part"},
    {"loadbreakdown", 10, 42, 38, "cooling part"},
    {"loadbreakdown", 11, 3, 37, "heating part"},
    {"loadbreakdown", 11, 42, 38, "cooling part"},
    {"loadbreakdown", 12, 3, 37, "heating part"},
    {"loadbreakdown", 12, 42, 38, "cooling part"},
    {"loadbreakdown", 13, 3, 37, "heating part"},
    {"loadbreakdown", 13, 42, 38, "cooling part"},
    {"loadbreakdown", 14, 3, 37, "heating part"},
    {"loadbreakdown", 14, 42, 38, "cooling part"},
    {"loadbreakdown", 15, 3, 37, "heating part"},
    {"loadbreakdown", 15, 42, 38, "cooling part"},
    {"loadbreakdown", 16, 3, 37, "heating part"},
    {"loadbreakdown", 16, 42, 38, "cooling part"},
    {"loadbreakdown", 17, 3, 37, "heating part"},
    {"loadbreakdown", 17, 42, 38, "cooling part"},
    {"loadbreakdown", 18, 3, 37, "heating part"},
    {"loadbreakdown", 18, 42, 38, "cooling part"},
    {"loadbreakdown", 22, 55, 25, "summer multiplier and outside temperature"},

    {"edmenu1", 1, 23, 13, "title"},
    {"edmenu1", 2, 30, 20, "notice line"},
    {"edmenu1", 4, 54, 18, "winter outside temperature and \"degrees.\""},
    {"edmenu1", 5, 54, 18, "winter inside temperature"},
    {"edmenu1", 6, 54, 18, "heating difference"},
    {"edmenu1", 8, 54, 18, "summer outside temperature"},
    {"edmenu1", 9, 54, 18, "summer inside temperature"},
    {"edmenu1", 10, 54, 18, "cooling difference"},
    {"edmenu1", 12, 54, 15, "perimeter and \"feet.\""},
    {"edmenu1", 13, 54, 16, "wall height and \"feet. \""},
    {"edmenu1", 14, 54, 10, "door count"},
    {"edmenu1", 15, 54, 22, "floor space and \"square feet.\""},
    {"edmenu1", 16, 54, 10, "person count"},
    {"edmenu1", 18, 55, 26, "client name, to the end of the row"},
    {"edmenu1", 19, 55, 26, "analysis date, to the end of the row"},
    {"edmenu1", 21, 10, 59, "item L, office equipment, on business runs"},
    {"edmenu1", 22, 10, 59, "item M, lights, on business runs"},
    {"edmenu1", 23, 6, 67, "\"Check the above data for errors, ...\""},
    {"edmenu1", 24, 1, 13, "\"[ESC] to PREV\""},
    {"edmenu1", 24, 25, 29, "\"or press [ENTER] to continue.\""},
    {"edmenu1", 24, 68, 13, "\"[F10] to QUIT\""},

    {"edmenu2", 1, 23, 13, "title"},
    {"edmenu2", 2, 30, 20, "notice line"},
    {"edmenu2", 4, 33, 39, "window description"},
    {"edmenu2", 5, 32, 10, "window heat factor"},
    {"edmenu2", 7, 1, 76, "the five window cooling factors in brackets"},
    {"edmenu2", 8, 32, 10, "window count total"},
    {"edmenu2", 9, 33, 38, "floor description"},
    {"edmenu2", 10, 32, 10, "floor heat factor"},
    {"edmenu2", 11, 32, 10, "floor cool factor"},
    {"edmenu2", 12, 33, 42, "ceiling description"},
    {"edmenu2", 13, 33, 40, "ceiling insulation text"},
    {"edmenu2", 14, 32, 10, "ceiling heat factor"},
    {"edmenu2", 15, 32, 10, "ceiling cool factor"},
    {"edmenu2", 16, 33, 48, "wall text"},
    {"edmenu2", 17, 1, 3, "the longest wall text running on"},
    {"edmenu2", 17, 32, 10, "wall factor"},
    {"edmenu2", 18, 33, 34, "door description"},
    {"edmenu2", 19, 32, 10, "door heat factor"},
    {"edmenu2", 20, 32, 10, "door cool factor"},
    {"edmenu2", 23, 6, 67, "correction prompt"},
    {"edmenu2", 24, 1, 13, "\"[ESC] to PREV\""},
    {"edmenu2", 24, 25, 29, "\"or press [ENTER] to continue.\""},
    {"edmenu2", 24, 68, 13, "\"[F10] to QUIT\""},

    {"busyesorno", 1, 23, 13, "title"},
    {"busyesorno", 2, 30, 20, "notice line"},

    {"exitzem", 1, 23, 13, "title (drawn over the red work area)"},
    {"utilsyesorno", 1, 23, 13, "title (drawn over the red work area)"},

    {"lesszero", 1, 23, 13, "title"},
    {"lesszero", 2, 30, 20, "notice line"},
    {"lesszero", 24, 26, 30, "\" Press any key to continue... \""},

    {"nonzero", 1, 23, 13, "title"},
    {"nonzero", 2, 30, 20, "notice line"},
    {"nonzero", 24, 26, 30, "\" Press any key to continue... \""},

    {"winnumnorth", 1, 23, 13, "title"},
    {"winnumnorth", 2, 30, 20, "notice line"},
    {"winnumnorth", 12, 16, 51, "\" Currently there are [\" windows line"},
    {"winnumnorth", 17, 39, 15, "typed number"},
    {"winnumnorth", 19, 15, 50, "View/Edit note"},
    {"winnumnorth", 23, 32, 15, "F1 legend"},
    {"winnumnorth", 24, 20, 40, "numerical amount prompt"},

    {"winnumnorthWE", 1, 23, 13, "title"},
    {"winnumnorthWE", 2, 30, 20, "notice line"},
    {"winnumnorthWE", 12, 16, 51, "windows line"},
    {"winnumnorthWE", 17, 39, 15, "typed number"},
    {"winnumnorthWE", 19, 15, 50, "View/Edit note"},
    {"winnumnorthWE", 23, 32, 15, "F1 legend"},
    {"winnumnorthWE", 24, 20, 40, "numerical amount prompt"},

    {"winnumwe", 1, 23, 13, "title"},
    {"winnumwe", 2, 30, 20, "notice line"},
    {"winnumwe", 12, 16, 51, "windows line"},
    {"winnumwe", 17, 39, 15, "typed number"},
    {"winnumwe", 19, 15, 50, "View/Edit note"},
    {"winnumwe", 23, 32, 15, "F1 legend"},
    {"winnumwe", 24, 20, 40, "numerical amount prompt"},

    {"winnumsouthwe", 1, 23, 13, "title"},
    {"winnumsouthwe", 2, 30, 20, "notice line"},
    {"winnumsouthwe", 12, 16, 51, "windows line"},
    {"winnumsouthwe", 17, 39, 15, "typed number"},
    {"winnumsouthwe", 19, 15, 50, "View/Edit note"},
    {"winnumsouthwe", 23, 32, 15, "F1 legend"},
    {"winnumsouthwe", 24, 20, 40, "numerical amount prompt"},

    {"winnumsouth", 1, 23, 13, "title"},
    {"winnumsouth", 2, 30, 20, "notice line"},
    {"winnumsouth", 12, 16, 51, "windows line"},
    {"winnumsouth", 17, 39, 15, "typed number"},
    {"winnumsouth", 19, 15, 50, "View/Edit note"},
    {"winnumsouth", 23, 32, 15, "F1 legend"},
    {"winnumsouth", 24, 20, 40, "numerical amount prompt"},

    {"windowtype3", 1, 23, 13, "title"},
    {"windowtype3", 2, 30, 20, "notice line"},
    {"windowtype3", 3, 33, 15, "F1 legend"},
    {"windowtype3", 20, 1, 72, "row blanked, then \" Window type -->  \" line at 15"},
    {"windowtype3", 23, 32, 15, "blanked before help"},
    {"windowtype3", 24, 29, 25, "\" Make your selection.... \""},

    {"doornum", 1, 23, 13, "title"},
    {"doornum", 2, 30, 20, "notice line"},
    {"doornum", 12, 18, 49, "\" Currently there are [\" doors line"},
    {"doornum", 17, 39, 15, "typed number"},
    {"doornum", 19, 15, 50, "View/Edit note"},
    {"doornum", 23, 32, 15, "F1 legend"},
    {"doornum", 24, 20, 40, "numerical amount prompt"},

    {"doortype", 1, 23, 13, "title"},
    {"doortype", 2, 30, 20, "notice line"},
    {"doortype", 19, 16, 50, "View/Edit note"},
    {"doortype", 21, 9, 61, "\" Current door type of -->  \" line, centred"},
    {"doortype", 23, 32, 15, "F1 legend"},

    {"personsinput", 1, 23, 13, "title"},
    {"personsinput", 2, 30, 20, "notice line"},
    {"personsinput", 12, 11, 64, "\" There are currently [\" persons line"},
    {"personsinput", 17, 38, 15, "typed number"},
    {"personsinput", 19, 15, 50, "View/Edit note"},
    {"personsinput", 23, 32, 15, "F1 legend"},
    {"personsinput", 24, 20, 40, "numerical amount prompt"},

    {"equipmntinput", 1, 23, 13, "title"},
    {"equipmntinput", 2, 30, 20, "notice line"},
    {"equipmntinput", 12, 12, 62, "\" There are currently [\" units line"},
    {"equipmntinput", 17, 38, 15, "typed number"},
    {"equipmntinput", 19, 15, 50, "View/Edit note"},
    {"equipmntinput", 23, 32, 15, "F1 legend"},
    {"equipmntinput", 24, 20, 40, "numerical amount prompt"},

    {"lightsinput", 1, 23, 13, "title"},
    {"lightsinput", 2, 30, 20, "notice line"},
    {"lightsinput", 12, 12, 62, "\" There are currently [\" units line"},
    {"lightsinput", 17, 38, 15, "typed number"},
    {"lightsinput", 19, 15, 50, "View/Edit note"},
    {"lightsinput", 23, 32, 15, "F1 legend"},
    {"lightsinput", 24, 20, 40, "numerical amount prompt"},

    {"resorcomm", 1, 23, 13, "title"},
    {"resorcomm", 2, 30, 20, "notice line"},

    {"dateinput", 1, 23, 13, "title"},
    {"dateinput", 2, 30, 20, "notice line"},
    {"dateinput", 11, 34, 12, "today's date between blanks"},
    {"dateinput", 13, 24, 31, "\" Analysis date: [ \" date \" ] \""},
    {"dateinput", 21, 36, 15, "typed date"},
    {"dateinput", 23, 32, 15, "blanked when a date is typed"},
};

// The screens of the table, each once, in the table's order.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    std::set<std::string_view> seen;
    for (const Place& place : kPlaces) {
        if (seen.insert(place.screen).second) names.emplace_back(place.screen);
    }
    return names;
}

// A cell the library leaves alone keeps this; the picture's own blanks are spaces.
constexpr host::Cell kUntouched{0x01, 0x47};

// The staged library copied into a fresh temporary directory, made current while the test runs:
// the reader looks for libraries in the current directory only.
class StagedLibraryDirectory {
public:
    StagedLibraryDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zem-places-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::filesystem::copy_file(std::string(ZEM_STAGE_DIR) + "/zemscrns.slb",
                                   path_ / "zemscrns.slb");
        std::filesystem::current_path(path_);
    }
    ~StagedLibraryDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    StagedLibraryDirectory(const StagedLibraryDirectory&) = delete;
    StagedLibraryDirectory& operator=(const StagedLibraryDirectory&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

class ShippedScreenPlaces : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { closeLibrary(); }

    host::TestHost host;
    host::HostScope scope{host};
    StagedLibraryDirectory directory;
};

TEST_P(ShippedScreenPlaces, ScreenIsInTheLibraryAndLeavesItsPlacesBlank) {
    const std::string& name = GetParam();
    host.screen().fillRows(1, host::kScreenRows, kUntouched);
    ASSERT_EQ(openLibrary("zemscrns.slb"), kLibraryOk);
    ASSERT_EQ(drawNamedScreen(0, 0, name), kLibraryOk)
        << "\"" << name << "\" is not in the library";

    for (const Place& place : kPlaces) {
        if (place.screen != name) continue;
        for (int col = place.col; col < place.col + place.length; ++col) {
            const host::Cell cell = host.cell(place.row, col);
            EXPECT_TRUE(cell.character == ' ' || cell == kUntouched)
                << name << " draws '" << static_cast<char>(cell.character) << "' at (" << place.row
                << ", " << col << "), where the program prints " << place.printed << "\nrow "
                << place.row << ": " << host.row(place.row);
            if (cell.character != ' ' && cell != kUntouched) break;  // one report per place
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InputScreens, ShippedScreenPlaces, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace zem::console
