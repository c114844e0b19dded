// The View/Edit menu: the two review pages printed over their library screens, the items that
// re-open the entry screens, and the moves between the pages.
#include "calc/dspmenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/analysis_type_date.h"
#include "calc/busloop.h"
#include "calc/calcs.h"
#include "calc/climate_entries.h"
#include "calc/doors.h"
#include "calc/envelope_selections.h"
#include "calc/internal_loads.h"
#include "calc/windows.h"
#include "calc/xitprgm.h"
#include "console/host/keys.h"
#include "console/host/text_screen.h"
#include "console/keyboard_ops.h"
#include "console/number_text.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

namespace keys = host::keys;
using console::Flow;
using console::formatNumber;

// --- descriptions ----------------------------------------------------------------------------

struct Description {
    char key;
    std::string_view text;
};

constexpr std::array<Description, 6> kFloorDescriptions{{
    {'A', "Over cond. area. "},
    {'B', "Over uncond. basement/enclosed crawl. "},
    {'C', "Over uncond. garage/open crawl. "},
    {'D', "Concrete slab/grade. "},
    {'E', "Concrete slab/grade w/warm air duct. "},
    {'F', "Basement. "},
}};

constexpr std::array<Description, 4> kCeilingDescriptions{{
    {'A', "Ceiling under/cond. space. "},
    {'B', "Ceiling under/vent. attic/uncond. room. "},
    {'C', "Roof on exposed beams or rafters. "},
    {'D', "Roof/ceiling combination, no attic space. "},
}};

template <std::size_t N>
void describe(const std::array<Description, N>& table, std::string_view key, std::string& text) {
    if (key.size() != 1) return;
    for (const Description& row : table) {
        if (row.key == key[0]) {
            text = row.text;
            return;
        }
    }
}

// The four descriptions of the second page. They live as long as one visit of the menu and
// start empty, so a choice key that names nothing shows a blank description.
struct ChoiceDescriptions {
    std::string window;
    std::string floor;
    std::string ceiling;
    std::string door;

    void rebuild(const AnalysisRecord& record) {
        describeWindowType(record.windowType, window);
        describeFloorType(record.floorType, floor);
        describeCeilingType(record.ceilingType, ceiling);
        describeDoorType(record.doorType, door);
    }
};

// --- items -----------------------------------------------------------------------------------

// The screens behind an item. How they were left does not matter to the menu: it draws its
// page again either way.
using ItemScreens = Flow (*)(AnalysisRecord& record);

struct MenuItem {
    char letter;
    ItemScreens run;
};

constexpr std::array<MenuItem, 13> kFirstPageItems{{
    {'A', [](AnalysisRecord& r) { return winterOutsideScreen(r.winterOutsideTemp); }},
    {'B', [](AnalysisRecord& r) { return winterInsideScreen(r.winterInsideTemp); }},
    {'C', [](AnalysisRecord& r) { return summerOutsideScreen(r.summerOutsideTemp); }},
    {'D', [](AnalysisRecord& r) { return summerInsideScreen(r.summerInsideTemp); }},
    {'E', [](AnalysisRecord& r) { return perimeterScreen(r.perimeter); }},
    {'F', [](AnalysisRecord& r) { return wallHeightScreen(r.wallHeight); }},
    {'G', [](AnalysisRecord& r) { return enterDoorCount(r.doorCount); }},
    {'H', [](AnalysisRecord& r) { return floorSpaceScreen(r.floorSpace); }},
    {'I', [](AnalysisRecord& r) { return enterPersonCount(r.personCount); }},
    {'J',
     [](AnalysisRecord& r) {
         correctClientDetails(r.clientName, r.clientStreet, r.clientCity, r.clientStateZip);
         return Flow::kForward;
     }},
    {'K', [](AnalysisRecord& r) { return enterAnalysisDate(r.analysisDate); }},
    // Equipment and lights: not offered for a residential building.
    {'L', [](AnalysisRecord& r) { return enterEquipmentCount(r.equipmentCount); }},
    {'M', [](AnalysisRecord& r) { return enterLightCount(r.lightCount); }},
}};
constexpr std::size_t kResidentialItemCount = 11;  // A to K

// The floor and ceiling constructions always follow their type screens, even after Esc there, so
// that the factors belong to the type in the record.
constexpr std::array<MenuItem, 7> kSecondPageItems{{
    {'A', [](AnalysisRecord& r) { return chooseWindowType(r); }},
    {'B', [](AnalysisRecord& r) { return enterWindowCounts(r); }},
    {'C',
     [](AnalysisRecord& r) {
         (void)floorTypeScreen(r.floorType);
         return floorConstructionScreen(r.floorType, r.floorHeatFactor, r.floorCoolFactor);
     }},
    {'D',
     [](AnalysisRecord& r) {
         (void)ceilingTypeScreen(r.ceilingType);
         return ceilingInsulationScreen(r.ceilingType, r.ceilingHeatFactor, r.ceilingCoolFactor,
                                        r.ceilingInsulationText);
     }},
    {'E',
     [](AnalysisRecord& r) {
         return ceilingInsulationScreen(r.ceilingType, r.ceilingHeatFactor, r.ceilingCoolFactor,
                                        r.ceilingInsulationText);
     }},
    {'F', [](AnalysisRecord& r) { return wallConstructionScreen(r.wallFactor, r.wallText); }},
    {'G',
     [](AnalysisRecord& r) {
         return chooseDoorType(r.doorType, r.doorText, r.doorHeatFactor, r.doorCoolFactor);
     }},
}};

// Every building but a residential one has equipment and lights (as the load calculation
// counts them), so a damaged type still lets them be seen and corrected.
bool offersInternalLoads(const AnalysisRecord& record) {
    return record.analysisType != "R";
}

// --- printing --------------------------------------------------------------------------------

constexpr int kFirstPageValueColumn = 54;
constexpr int kFirstPageTextColumn = 55;
constexpr int kClientRow = 18;
constexpr int kDateRow = 19;
constexpr int kEquipmentRow = 21;
constexpr int kLightsRow = 22;
constexpr int kInternalLoadsColumn = 10;
constexpr int kPromptColour = console::kYellow;

constexpr std::string_view kDegrees = "degrees.";
constexpr std::string_view kFeet = "feet.";
constexpr std::string_view kEquipmentLine = " L.   Number of office equipment ---------->";
constexpr std::string_view kLightsLine = " M.   Number of lights -------------------->";
constexpr std::string_view kUnits = "units";

constexpr int kDescriptionColumn = 33;
constexpr int kFactorColumn = 32;
constexpr int kCoolFactorsRow = 7;
constexpr int kCoolFactorsIndent = 16;  // blanks before the first bracket

// Prints a text of any length without letting it run past the end of row lastRow, so that a
// long name or a damaged text cannot spill over the rows below or scroll the page.
void printWithin(int row, int col, std::string_view text, int lastRow) {
    const int room = (lastRow - row) * host::kScreenCols + (host::kScreenCols - col + 1);
    console::printAt(row, col, text.substr(0, static_cast<std::size_t>(std::max(room, 0))));
}

void printNumberLine(int row, float value, std::string_view unit, int foreground) {
    console::setColours(foreground, console::kBlack);
    console::printAt(row, kFirstPageValueColumn, formatNumber(value) + std::string(unit));
}

// The key legend and the correction prompt; Caps Lock on for the item letters.
void promptForItem() {
    console::showKeyLegend();
    console::setColours(kPromptColour, console::kBlack);
    console::promptCorrection();
    console::capsLockOn();
}

void drawFirstPage(const AnalysisRecord& r) {
    using namespace console;
    const float heatingDifference = std::fabs(r.winterInsideTemp - r.winterOutsideTemp);
    const float coolingDifference = std::fabs(r.summerInsideTemp - r.summerOutsideTemp);
    // The work area is cleared in the normal colours, whatever the screen before left.
    setNormalColours();
    openScreen();
    showScreen(kReviewFirstPageScreen);

    printNumberLine(4, r.winterOutsideTemp, kDegrees, kLightGrey);
    printNumberLine(5, r.winterInsideTemp, kDegrees, kLightGrey);
    printNumberLine(6, heatingDifference, kDegrees, kCyan);
    printNumberLine(8, r.summerOutsideTemp, kDegrees, kLightGrey);
    printNumberLine(9, r.summerInsideTemp, kDegrees, kLightGrey);
    printNumberLine(10, coolingDifference, kDegrees, kCyan);
    printNumberLine(12, r.perimeter, kFeet, kLightGrey);
    printNumberLine(13, r.wallHeight, "feet. ", kLightGrey);
    printNumberLine(14, r.doorCount, "", kLightGrey);
    printNumberLine(15, r.floorSpace, "square feet.", kLightGrey);
    printNumberLine(16, r.personCount, "", kLightGrey);

    setColours(kLightGrey, kBlack);
    printWithin(kClientRow, kFirstPageTextColumn, r.clientName, kClientRow);
    printWithin(kDateRow, kFirstPageTextColumn, r.analysisDate, kDateRow);

    promptForItem();

    if (offersInternalLoads(r)) {
        setColours(kLightGrey, kBlack);
        printAt(kEquipmentRow, kInternalLoadsColumn,
                std::string(kEquipmentLine) + formatNumber(r.equipmentCount) + std::string(kUnits));
        printAt(kLightsRow, kInternalLoadsColumn,
                std::string(kLightsLine) + formatNumber(r.lightCount) + std::string(kUnits));
    }
}

// The five window cooling factors in brackets, north to south, from column 1.
std::string coolFactorsLine(const AnalysisRecord& r) {
    return std::string(kCoolFactorsIndent, ' ') + "[" + formatNumber(r.windowCoolFactorNorth) +
           "]       [" + formatNumber(r.windowCoolFactorNorthEW) + "]         [" +
           formatNumber(r.windowCoolFactorEW) + "]        [" +
           formatNumber(r.windowCoolFactorSouthEW) + "]      [" +
           formatNumber(r.windowCoolFactorSouth) + "]";
}

void drawSecondPage(const AnalysisRecord& r, ChoiceDescriptions& descriptions) {
    using namespace console;
    capsLockOff();
    openScreen();
    setNormalColours();
    descriptions.rebuild(r);
    showScreen(kReviewSecondPageScreen);

    // A description may run on into the row below it (a long wall text does), never further.
    const auto text = [](int row, std::string_view value) {
        setColours(kLightGrey, kBlack);
        printWithin(row, kDescriptionColumn, value, row + 1);
    };
    const auto number = [](int row, float value, int foreground) {
        setColours(foreground, kBlack);
        printAt(row, kFactorColumn, formatNumber(value));
    };

    text(4, descriptions.window);
    number(5, r.windowHeatFactor, kCyan);
    setColours(kCyan, kBlack);
    printAt(kCoolFactorsRow, 1, coolFactorsLine(r));
    number(8, r.windowCountTotal, kLightGrey);
    text(9, descriptions.floor);
    number(10, r.floorHeatFactor, kCyan);
    number(11, r.floorCoolFactor, kCyan);
    text(12, descriptions.ceiling);
    text(13, r.ceilingInsulationText);
    number(14, r.ceilingHeatFactor, kCyan);
    number(15, r.ceilingCoolFactor, kCyan);
    text(16, r.wallText);
    number(17, r.wallFactor, kCyan);
    text(18, descriptions.door);
    number(19, r.doorHeatFactor, kCyan);
    number(20, r.doorCoolFactor, kCyan);

    // The legend takes the colours of the last factor.
    promptForItem();
}

// --- keys ------------------------------------------------------------------------------------

// What the user asked for on a page: an item, the next page (Enter), the previous one (Esc) or
// the exit routine (F10).
struct PageKey {
    enum Kind { kItem, kEnter, kEscape, kExit } kind;
    const MenuItem* item = nullptr;
};

// Waits for a key the page answers to; every other key, lower-case letters included, is
// ignored and the page stays as it is.
template <std::size_t N>
PageKey waitForPageKey(const std::array<MenuItem, N>& items, std::size_t itemCount) {
    for (;;) {
        const host::Key key = console::waitKey();
        if (key == keys::kEnter) return {PageKey::kEnter};
        if (key == keys::kEscape) return {PageKey::kEscape};
        if (key == keys::kF10) return {PageKey::kExit};
        if (key.isExtended()) continue;
        for (std::size_t i = 0; i < std::min(itemCount, N); ++i) {
            if (key.code == static_cast<std::uint8_t>(items[i].letter)) {
                return {PageKey::kItem, &items[i]};
            }
        }
    }
}

enum class Page { kFirst, kSecond };

}  // namespace

void describeFloorType(std::string_view floorType, std::string& text) {
    describe(kFloorDescriptions, floorType, text);
}

void describeCeilingType(std::string_view ceilingType, std::string& text) {
    describe(kCeilingDescriptions, ceilingType, text);
}

void describeDoorType(std::string_view doorType, std::string& text) {
    if (const DoorTypeRow* row = findDoorType(doorType)) text = row->text;
}

Flow viewEditMenu(AnalysisRecord& record) {
    ChoiceDescriptions descriptions;
    Page page = Page::kFirst;
    for (;;) {
        if (page == Page::kFirst) {
            drawFirstPage(record);
            const std::size_t itemCount =
                offersInternalLoads(record) ? kFirstPageItems.size() : kResidentialItemCount;
            const PageKey key = waitForPageKey(kFirstPageItems, itemCount);
            switch (key.kind) {
                case PageKey::kEscape:
                    return Flow::kBack;
                case PageKey::kEnter:
                    page = Page::kSecond;
                    continue;
                case PageKey::kExit:
                    exitProgram();
                    break;
                case PageKey::kItem:
                    (void)key.item->run(record);
                    break;
            }
            calculateLoads(record);
            continue;
        }

        drawSecondPage(record, descriptions);
        const PageKey key = waitForPageKey(kSecondPageItems, kSecondPageItems.size());
        switch (key.kind) {
            case PageKey::kEnter:
                return Flow::kForward;
            case PageKey::kEscape:
                page = Page::kFirst;
                break;
            case PageKey::kExit:
                exitProgram();
                console::setNormalColours();
                break;
            case PageKey::kItem:
                (void)key.item->run(record);
                console::setNormalColours();
                break;
        }
        calculateLoads(record);
    }
}

}  // namespace zem::calc
