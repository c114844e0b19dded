// The results screen: the loads, air flows and tons, each in a fixed field after its caption on
// the library picture, with the air flow for cooling chosen by the summer temperature band.
#include "calc/results_screen.h"

#include <string>
#include <string_view>

#include "console/pattern_format.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

constexpr std::string_view kLoadPattern = "##,###,###";
constexpr std::string_view kAirflowPattern = "###,###";
constexpr std::string_view kTonsPattern = "##,###.#";

constexpr std::string_view kBtuUnit = " BTU's";
constexpr std::string_view kCfmUnit = " CFM's.";

struct Figure {
    int row;
    int column;
    int foreground;
    int background;
};

// White on black is requested with background 8, which shows as black.
constexpr Figure kHeatingLoadAt{4, 60, console::kWhite, console::kDarkGrey};
constexpr Figure kHeatingAirflowAt{5, 36, console::kYellow, console::kBlack};
constexpr Figure kCoolingLoadAt{10, 60, console::kWhite, console::kDarkGrey};
constexpr Figure kCoolingTonsAt{11, 39, console::kWhite, console::kDarkGrey};
constexpr Figure kCoolingAirflowAt{12, 58, console::kYellow, console::kBlack};
constexpr Figure kLowAirflowAt{14, 56, console::kYellow, console::kBlack};
constexpr Figure kMidAirflowAt{15, 56, console::kYellow, console::kBlack};
constexpr Figure kHighAirflowAt{16, 56, console::kYellow, console::kBlack};

void printFigure(const Figure& at, float value, std::string_view pattern, std::string_view unit) {
    console::setColours(at.foreground, at.background);
    console::printAt(at.row, at.column, console::formatWithPattern(value, pattern));
    console::print(unit);
}

}  // namespace

void showResults(AnalysisRecord& record) {
    console::openScreen();
    console::setNormalColours();
    const ResultFigures figures = resultFigures(record);
    record.coolingTons = figures.coolingTons;
    console::showScreen("reslts1");

    printFigure(kHeatingLoadAt, record.heatingLoad, kLoadPattern, kBtuUnit);
    printFigure(kHeatingAirflowAt, figures.heatingAirflow, kAirflowPattern,
                " CFM's for proper heating.");
    printFigure(kCoolingLoadAt, record.coolingLoad, kLoadPattern, kBtuUnit);
    printFigure(kCoolingTonsAt, record.coolingTons, kTonsPattern, " tons of cooling.");
    printFigure(kCoolingAirflowAt, figures.coolingAirflow, kAirflowPattern, kCfmUnit);
    printFigure(kLowAirflowAt, figures.coolingAirflowLow, kAirflowPattern, kCfmUnit);
    printFigure(kMidAirflowAt, figures.coolingAirflowMid, kAirflowPattern, kCfmUnit);
    printFigure(kHighAirflowAt, figures.coolingAirflowHigh, kAirflowPattern, kCfmUnit);

    console::setNormalColours();
    console::showKeyLegend();
    // Between the two legends, so that users find how to look closer at, keep and print an
    // analysis.
    console::printAt(kResultsKeysRow, kResultsKeysColumn, kResultsKeysLegend);
}

}  // namespace zem::calc
