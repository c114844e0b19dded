// The loads by parts over the "loadbreakdown" picture: a panel for each load, one part a row in
// a fixed place, so that the same part is always on the same row. A part that is zero is shown
// in grey (the user sees it was counted and came to nothing), one below zero in green.
#include "calc/load_breakdown_screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/calcs.h"
#include "calc/load_parts.h"
#include "calc/xitprgm.h"
#include "calc/zeminstr.h"
#include "console/host/keys.h"
#include "console/keyboard_ops.h"
#include "console/number_text.h"
#include "console/pattern_format.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

using namespace console;
namespace keys = host::keys;

constexpr char kFullBlock = static_cast<char>(0xDB);
constexpr char kLeftHalfBlock = static_cast<char>(0xDD);
constexpr char kDegree = static_cast<char>(0xF8);

constexpr int kTotalRow = 4;
constexpr int kFirstPartRow = 7;
constexpr int kMultiplierRow = 22;
constexpr int kMultiplierColumn = 55;
constexpr std::size_t kMultiplierWidth = 25;  // to the frame at column 80
constexpr int kBarCells = 9;                  // and a blank before the frame

constexpr std::string_view kTotalPattern = "##,###,###";  // as on the results screen
constexpr std::string_view kPartPattern = "###,###";
constexpr std::string_view kMultiplierPattern = "#.##";

// One load's panel: where its columns start, and the colour of its bars.
struct Panel {
    int nameColumn;
    int nameWidth;
    int totalColumn;
    int barColour;

    [[nodiscard]] int numberColumn() const { return nameColumn + nameWidth + 1; }
    [[nodiscard]] int shareColumn() const { return numberColumn() + 8; }
    [[nodiscard]] int barColumn() const { return shareColumn() + 5; }
};

constexpr Panel kHeatingPanel{3, 13, 14, kLightRed};
constexpr Panel kCoolingPanel{42, 14, 54, kLightCyan};
constexpr int kReducingColour = kLightGreen;  // a part below zero
constexpr int kZeroColour = kDarkGrey;

// The part's name as it fits its panel.
std::string_view shortName(const LoadPart& part) {
    switch (part.id) {
        case LoadPartId::kWindowsNorth:
            return "Windows N";
        case LoadPartId::kWindowsNorthEW:
            return "Windows NE/NW";
        case LoadPartId::kWindowsEW:
            return "Windows E/W";
        case LoadPartId::kWindowsSouthEW:
            return "Windows SE/SW";
        case LoadPartId::kWindowsSouth:
            return "Windows S";
        case LoadPartId::kOccupantAllowance:
            return "Occ. allowance";
        case LoadPartId::kHouseholdAllowance:
            return "Home allowance";
        default:
            return part.name;
    }
}

// The part as shown: its whole number where the load has them, else the calculation's value.
double shownValue(const LoadPart& part) {
    return part.wholeBtuPerHour ? static_cast<double>(*part.wholeBtuPerHour) : part.btuPerHour;
}

// A bar for a magnitude against the largest one of its load, in halves of a cell: full blocks
// and a left half block at the end, the largest filling all the cells. A part that is not zero
// gets half a cell at least; zero, a largest of zero and magnitudes that are not numbers none.
std::string barCells(double magnitude, double largest, int cells) {
    if (!(magnitude > 0) || !(largest > 0)) return {};
    const double fraction = magnitude >= largest ? 1.0 : magnitude / largest;
    const long halves = std::max(1L, std::lround(fraction * cells * 2));
    std::string bar(static_cast<std::size_t>(halves / 2), kFullBlock);
    if (halves % 2 != 0) bar += kLeftHalfBlock;
    return bar;
}

// The share in whole per cent in four cells: "57%", "-1%"; "--" without a share, and stars for
// one too wide.
std::string shareText(const LoadPart& part) {
    std::string text = "--";
    if (part.sharePercent) {
        const double rounded = std::round(*part.sharePercent);
        text = rounded > 999 || rounded < -99 ? "****"
                                              : std::to_string(static_cast<int>(rounded)) + "%";
    }
    return std::string(4 - std::min<std::size_t>(4, text.size()), ' ') + text;
}

void drawPart(const Panel& panel, int row, const LoadPart& part, double largest) {
    const double value = shownValue(part);
    const bool zero = value == 0;
    const bool reducing = value < 0;
    const int figureColour = zero ? kZeroColour : reducing ? kReducingColour : kWhite;

    setColours(zero ? kZeroColour : kLightGrey, kBlack);
    std::string name(shortName(part));
    name.resize(static_cast<std::size_t>(panel.nameWidth), ' ');
    printAt(row, panel.nameColumn, name);
    setColours(figureColour, kBlack);
    printAt(row, panel.numberColumn(), formatWithPattern(value, kPartPattern));
    printAt(row, panel.shareColumn(), shareText(part));
    setColours(reducing ? kReducingColour : panel.barColour, kBlack);
    printAt(row, panel.barColumn(), barCells(std::fabs(value), largest, kBarCells));
}

void drawLoad(const Panel& panel, const LoadParts& load) {
    setColours(kWhite, kBlack);
    printAt(kTotalRow, panel.totalColumn, formatWithPattern(load.total, kTotalPattern));
    print(" Btu/h");
    double largest = 0;
    for (const LoadPart& part : load.parts)
        largest = std::max(largest, std::fabs(shownValue(part)));
    int row = kFirstPartRow;
    for (const LoadPart& part : load.parts) drawPart(panel, row++, part, largest);
}

// "1.25 for 100 °F": the multiplier every cooling part carries, and the temperature it is for.
std::string multiplierText(const ComponentLoads& loads) {
    std::string text = formatWithPattern(loads.summerMultiplier, kMultiplierPattern) + " for " +
                       numberText(loads.summerOutsideTempF) + ' ' + kDegree + 'F';
    if (text.size() > kMultiplierWidth) text.resize(kMultiplierWidth);
    return text;
}

void draw(const ComponentLoads& loads) {
    setNormalColours();
    openScreen();
    showScreen(kLoadBreakdownScreen);
    drawLoad(kHeatingPanel, loads.heating);
    drawLoad(kCoolingPanel, loads.cooling);
    setColours(kYellow, kBlack);
    printAt(kMultiplierRow, kMultiplierColumn, multiplierText(loads));
    setNormalColours();
}

host::Key awaitKey() {
    for (;;) {
        const host::Key key = waitKey();
        if (key == keys::kEscape || key == keys::kEnter || key == keys::kF1 || key == keys::kF10) {
            return key;
        }
    }
}

}  // namespace

void showLoadBreakdown(const AnalysisRecord& record) {
    AnalysisRecord worked = record;
    const LoadBreakdown terms = calculateLoads(worked);
    const ComponentLoads loads = loadParts(worked, terms);
    capsLockOff();
    for (;;) {
        draw(loads);
        const host::Key key = awaitKey();
        if (key == keys::kF1) {
            (void)showHelpTopic(kLoadBreakdownHelp);
        } else if (key == keys::kF10) {
            exitProgram();
        } else {
            break;
        }
    }
    setNormalColours();
}

}  // namespace zem::calc
