// The results screen: the loads, air flows and tons, each in a fixed field after its caption on
// the library picture, with the air flow for cooling chosen by the summer temperature band.
#include "calc/results_screen.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/pattern_format.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

constexpr float kHeatingLoadPerCfm = 88;   // Btu per hour for one cubic foot per minute
constexpr float kLowCfmPerBtuh = 0.025F;   // summer difference below 15 F
constexpr float kMidCfmPerBtuh = 0.03F;    // 15 F to below 25 F
constexpr float kHighCfmPerBtuh = 0.035F;  // 25 F and more
constexpr float kBtuhPerTon = 12000;       // one ton of cooling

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

ResultFigures resultFigures(const AnalysisRecord& record) {
    ResultFigures figures;
    figures.heatingAirflow = record.heatingLoad / kHeatingLoadPerCfm;
    figures.coolingAirflowLow = record.coolingLoad * kLowCfmPerBtuh;
    figures.coolingAirflowMid = record.coolingLoad * kMidCfmPerBtuh;
    figures.coolingAirflowHigh = record.coolingLoad * kHighCfmPerBtuh;
    figures.coolingTons = record.coolingLoad / kBtuhPerTon;

    const float difference = std::fabs(record.summerOutsideTemp - record.summerInsideTemp);
    if (difference < kMidBandFromF) {
        figures.coolingBand = CoolingBand::kLow;
        figures.coolingAirflow = figures.coolingAirflowLow;
    } else if (difference < kHighBandFromF) {
        figures.coolingBand = CoolingBand::kMid;
        figures.coolingAirflow = figures.coolingAirflowMid;
    } else {
        // 25 and more, and a difference that is not a number: never the smaller air flows.
        figures.coolingBand = CoolingBand::kHigh;
        figures.coolingAirflow = figures.coolingAirflowHigh;
    }
    return figures;
}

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
