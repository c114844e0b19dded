// What the screens and help pages tell the user, read from the libraries the build stages: every
// figure a page quotes is worked out here by the program's own calculation, and every rule that
// an input screen and its help page both state reads alike on each, so that they cannot drift
// apart. Every framed screen also keeps its frame whole, so no line of text runs over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/analysis_record.h"
#include "calc/calcs.h"
#include "calc/results_screen.h"
#include "console/host/test_host.h"
#include "console/screen_library.h"

namespace zem::calc {
namespace {

constexpr std::string_view kScreens = "zemscrns.slb";
constexpr std::string_view kHelp = "zemhlp.slb";

struct Page {
    std::string_view library;
    std::string_view name;
};

// The loads carry a 10 % allowance; the pages quote each figure before it.
constexpr float kAllowanceFactor = 1.1F;
constexpr float kWattsPerBtuH = 1 / 3.412F;
constexpr float kBtuHPerTon = 12000;

// Code page 437 cells that the tests read as text.
constexpr unsigned char kDegreeSign = 0xF8;
constexpr unsigned char kDoubleTopLeft = 0xC9;
constexpr unsigned char kDoubleTopRight = 0xBB;
constexpr unsigned char kDoubleBottomLeft = 0xC8;
constexpr unsigned char kDoubleBottomRight = 0xBC;
constexpr unsigned char kDoubleVertical = 0xBA;
constexpr unsigned char kTeeRight = 0xC7;  // a rule joining the left side
constexpr unsigned char kTeeLeft = 0xB6;   // a rule joining the right side

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A whole number with a comma between each group of three digits, as the pages print them.
std::string withCommas(float value) {
    std::string digits = std::to_string(std::lround(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

class GuidanceTextsTest : public ::testing::Test {
protected:
    GuidanceTextsTest() { std::filesystem::current_path(ZEM_STAGE_DIR); }
    ~GuidanceTextsTest() override {
        console::closeLibrary();
        std::filesystem::current_path(previous_);
    }

    // Draws one library screen on an empty console.
    void draw(const Page& page) {
        host.screen().fillRows(1, host::kScreenRows, host::Cell{' ', 0x07});
        ASSERT_EQ(console::openLibrary(page.library), console::kLibraryOk);
        ASSERT_EQ(console::drawNamedScreen(0, 0, page.name), console::kLibraryOk)
            << page.name << " is not in " << page.library;
        console::closeLibrary();
    }

    // The words of a screen in reading order, row after row, in lower case: frames, bullets and
    // line ends become single blanks, so a phrase may run on from one line to the next.
    std::string words(const Page& page) {
        draw(page);
        std::string text;
        for (int row = 1; row <= host::kScreenRows; ++row) {
            for (int col = 1; col <= host::kScreenCols; ++col) {
                const unsigned char c = host.cell(row, col).character;
                if (c == kDegreeSign) {
                    text += "°";
                } else if (c < ' ' || c > '~' || c == ' ') {
                    if (!text.empty() && text.back() != ' ') text += ' ';
                } else {
                    text += static_cast<char>(c);
                }
            }
            if (!text.empty() && text.back() != ' ') text += ' ';
        }
        return lowerCase(text);
    }

    void expectEverySays(std::initializer_list<Page> pages, std::string_view phrase) {
        for (const Page& page : pages) {
            EXPECT_NE(words(page).find(lowerCase(phrase)), std::string::npos)
                << page.name << " does not say \"" << phrase << "\"";
        }
    }

    std::filesystem::path previous_ = std::filesystem::current_path();
    host::TestHost host;
    host::HostScope scope{host};
};

// A building with nothing in it, designed for 95 degrees outside in summer.
AnalysisRecord emptyBuilding(std::string_view analysisType) {
    AnalysisRecord r;
    r.analysisType = analysisType;
    r.summerOutsideTemp = 95;
    r.summerInsideTemp = 75;
    return r;
}

// How much one more of a count changes the two loads, before the allowance.
struct PerUnit {
    float heating;
    float cooling;
};

PerUnit perUnit(std::string_view analysisType, float AnalysisRecord::*count) {
    AnalysisRecord none = emptyBuilding(analysisType);
    AnalysisRecord one = none;
    one.*count = 1;
    calculateLoads(none);
    calculateLoads(one);
    return {(one.heatingLoad - none.heatingLoad) / kAllowanceFactor,
            (one.coolingLoad - none.coolingLoad) / kAllowanceFactor};
}

TEST_F(GuidanceTextsTest, PersonsReadAsTheCalculationCountsThem) {
    const PerUnit home = perUnit("R", &AnalysisRecord::personCount);
    EXPECT_EQ(home.heating, 0) << "a home's occupants are said to leave the heating alone";
    expectEverySays({{kScreens, "personsinput"},
                     {kScreens, "resorcomm"},
                     {kHelp, "peopleapp1A"},
                     {kHelp, "commercialapp1A"}},
                    withCommas(home.cooling) + " Btu per hour");
    expectEverySays({{kScreens, "personsinput"}, {kHelp, "peopleapp1A"}}, "cooling load only");

    const PerUnit office = perUnit("C", &AnalysisRecord::personCount);
    EXPECT_FLOAT_EQ(office.heating, -office.cooling) << "the pages say the same figure comes off";
    expectEverySays(
        {{kScreens, "personsinput"}, {kHelp, "peopleapp1A"}, {kHelp, "commercialapp1A"}},
        withCommas(office.cooling) + " Btu per hour");

    expectEverySays(
        {{kScreens, "personsinput"}, {kHelp, "peopleapp1A"}, {kHelp, "commercialapp1A"}},
        "bedrooms + 1");
}

TEST_F(GuidanceTextsTest, LightingAndEquipmentUnitsReadAsTheCalculationCountsThem) {
    const PerUnit light = perUnit("C", &AnalysisRecord::lightCount);
    const float wattsPerLight = light.cooling * kWattsPerBtuH;
    expectEverySays({{kScreens, "lightsinput"}, {kHelp, "liteshlp"}, {kHelp, "commercialapp1A"}},
                    withCommas(light.cooling) + " Btu per hour");
    expectEverySays({{kScreens, "lightsinput"}, {kHelp, "liteshlp"}},
                    withCommas(std::round(wattsPerLight / 5) * 5) + " watts");
    // Four 40-watt tubes and a fifth more for their ballast.
    const float fixtureWatts = 4 * 40 * 1.2F;
    expectEverySays({{kScreens, "lightsinput"}, {kHelp, "liteshlp"}},
                    "about " + withCommas(fixtureWatts / wattsPerLight) + " units");
    expectEverySays({{kScreens, "lightsinput"}, {kHelp, "liteshlp"}}, "a fifth");

    const PerUnit equipment = perUnit("C", &AnalysisRecord::equipmentCount);
    expectEverySays({{kScreens, "equipmntinput"}, {kHelp, "equiphlp"}, {kHelp, "commercialapp1A"}},
                    withCommas(equipment.cooling) + " Btu per hour");
    expectEverySays({{kScreens, "equipmntinput"}, {kHelp, "equiphlp"}},
                    withCommas(std::round(equipment.cooling * kWattsPerBtuH / 5) * 5) + " watts");
    expectEverySays({{kScreens, "equipmntinput"}, {kHelp, "equiphlp"}}, "running watts");
    expectEverySays({{kScreens, "equipmntinput"}, {kHelp, "equiphlp"}}, "type .1");
}

TEST_F(GuidanceTextsTest, OpeningsAndFloorSpaceReadAsTheCalculationMeasuresThem) {
    AnalysisRecord r = emptyBuilding("R");
    r.windowCountTotal = 1;
    r.doorCount = 1;
    r.floorSpace = 1200;
    r.ceilingHeatFactor = 1;
    r.winterInsideTemp = 1;
    const LoadBreakdown b = calculateLoads(r);
    expectEverySays({{kScreens, "winnumnorth"},
                     {kScreens, "winnumnorthWE"},
                     {kScreens, "winnumwe"},
                     {kScreens, "winnumsouthwe"},
                     {kScreens, "winnumsouth"},
                     {kScreens, "doornum"},
                     {kHelp, "windows1A"},
                     {kHelp, "perimeterapp1a"}},
                    withCommas(b.windowArea) + " square feet");
    expectEverySays({{kScreens, "doornum"}, {kHelp, "doors1A"}},
                    withCommas(b.doorArea) + " square feet");

    // The floor space is the ceiling's area too, so it is one story's, not all the stories'.
    EXPECT_EQ(b.ceilingHeatLoss, r.floorSpace);
    expectEverySays({{kScreens, "floorspace"}, {kHelp, "floorarea1A"}, {kHelp, "needed1b"}},
                    "one story");
    expectEverySays({{kScreens, "wallheigth"}, {kHelp, "wallheigth1A"}, {kHelp, "needed1b"}},
                    "8 + 1 + 8 = 17");
    expectEverySays({{kScreens, "perimeterinput"}, {kHelp, "perimeterapp1a"}}, "unheated garage");
}

TEST_F(GuidanceTextsTest, DesignTemperaturesReadAsTheCalculationUsesThem) {
    for (const int summerOutsideF : {85, 90, 95, 100, 105, 119}) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%d °F x %.2f", summerOutsideF,
                      outsideTempMultiplier(static_cast<float>(summerOutsideF)));
        expectEverySays({{kHelp, "outsidetemp1A"}}, entry);
    }
    expectEverySays({{kScreens, "summeroutside"}, {kHelp, "outsidetemp1A"}, {kHelp, "needed1b"}},
                    "at or above");
    expectEverySays({{kScreens, "summeroutside"}, {kHelp, "outsidetemp1A"}, {kHelp, "needed1b"}},
                    "1 %");
    expectEverySays({{kScreens, "winteroutside"}, {kHelp, "outsidetemp1A"}, {kHelp, "needed1b"}},
                    "99 %");
    expectEverySays({{kScreens, "winterinside"}, {kHelp, "insidetemp1A"}, {kHelp, "needed1b"}},
                    "70 to 72");

    // The summer inside temperature leaves the load alone and picks the air flow per ton.
    AnalysisRecord cool = emptyBuilding("R");
    AnalysisRecord warm = cool;
    warm.summerInsideTemp = cool.summerInsideTemp + 10;
    calculateLoads(cool);
    calculateLoads(warm);
    EXPECT_EQ(cool.coolingLoad, warm.coolingLoad);
    expectEverySays({{kScreens, "summerinside"}, {kHelp, "insidetemp1A"}},
                    "does not change the cooling load");

    AnalysisRecord oneTon;
    oneTon.coolingLoad = kBtuHPerTon;
    const ResultFigures perTon = resultFigures(oneTon);
    for (const float cfm :
         {perTon.coolingAirflowLow, perTon.coolingAirflowMid, perTon.coolingAirflowHigh}) {
        expectEverySays({{kHelp, "insidetemp1A"}}, withCommas(cfm) + " CFM");
    }
}

// Screens that show only a type: Enter keeps a construction the user cannot see.
TEST_F(GuidanceTextsTest, ChoicesTheScreenDoesNotShowAreNamedAsSuch) {
    expectEverySays({{kScreens, "ceilvent"},
                     {kScreens, "ceilraft"},
                     {kScreens, "ceilcombin"},
                     {kScreens, "hardwood"},
                     {kScreens, "concrete"},
                     {kHelp, "ceilings2a"},
                     {kHelp, "foundat2a"}},
                    "does not show");
    expectEverySays({{kScreens, "windowtype3"}, {kHelp, "windows1b"}}, "always starts at A");
    expectEverySays({{kScreens, "concrete"}, {kHelp, "foundat2a"}}, "whole floor space");
}

// Every screen source in the project, as {library, name}.
std::vector<std::pair<std::string, std::string>> everyScreen() {
    std::vector<std::pair<std::string, std::string>> screens;
    for (const std::string_view library : {"zemscrns", "zemhlp"}) {
        const std::filesystem::path folder =
            std::filesystem::path(ZEM_SOURCE_DIR) / "screens" / library;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".scr") {
                screens.emplace_back(std::string(library) + ".slb", entry.path().stem().string());
            }
        }
    }
    std::sort(screens.begin(), screens.end());
    return screens;
}

TEST_F(GuidanceTextsTest, EveryFrameIsWhole) {
    const auto screens = everyScreen();
    ASSERT_FALSE(screens.empty());
    const auto at = [this](int row, int col) { return host.cell(row, col).character; };
    for (const auto& [library, name] : screens) {
        SCOPED_TRACE(name);
        draw({library, name});
        for (int top = 1; top <= host::kScreenRows; ++top) {
            for (int left = 1; left <= host::kScreenCols; ++left) {
                if (at(top, left) != kDoubleTopLeft) continue;
                int right = left + 1;
                while (right <= host::kScreenCols && at(top, right) != kDoubleTopRight) ++right;
                int bottom = top + 1;
                while (bottom <= host::kScreenRows && at(bottom, left) != kDoubleBottomLeft) {
                    ++bottom;
                }
                ASSERT_LE(right, host::kScreenCols) << "no top right corner\n" << host.dump();
                ASSERT_LE(bottom, host::kScreenRows) << "no bottom left corner\n" << host.dump();
                EXPECT_EQ(at(bottom, right), kDoubleBottomRight) << host.dump();
                for (int row = top + 1; row < bottom; ++row) {
                    const unsigned char leftSide = at(row, left);
                    const unsigned char rightSide = at(row, right);
                    EXPECT_TRUE(leftSide == kDoubleVertical || leftSide == kTeeRight)
                        << "left side broken on row " << row << ": " << host.row(row);
                    EXPECT_TRUE(rightSide == kDoubleVertical || rightSide == kTeeLeft)
                        << "right side broken on row " << row << ": " << host.row(row);
                }
            }
        }
    }
}

}  // namespace
}  // namespace zem::calc
