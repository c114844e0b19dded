// The climate and dimension entry screens: six number screens described by one table of
// parameters, and the summer outside temperature chosen from its six design temperatures.
#include "calc/climate_entries.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "console/entry_patterns.h"
#include "console/number_text.h"
#include "console/shared_ops.h"
#include "console/text_output.h"

namespace zem::calc {
namespace {

using console::NumberRule;
using console::NumberScreen;

constexpr std::string_view kOutsideTempHelpTopic = "outsidetemp1A";
constexpr std::string_view kInsideTempHelpTopic = "insidetemp1A";

struct ClimateNumberScreen {
    NumberScreen entry;
    float defaultWhenZero = 0;  // put in a field of 0 on opening (the field's unit); 0: none
};

enum ClimateNumberScreenId : std::size_t {
    kWinterOutside,
    kWinterInside,
    kSummerInside,
    kPerimeter,
    kWallHeight,
    kFloorSpace,
    kClimateNumberScreenCount,
};

// Screen name, current-value line (row, column, text before, text after), echo column, help
// topic, rule, absolute value; then the default.
constexpr std::array<ClimateNumberScreen, kClimateNumberScreenCount> kNumberScreens{{
    {{"winteroutside", 12, 12, " Current winter temperature of [", "] degrees fahrenheit. ", 39,
      kOutsideTempHelpTopic, NumberRule::kAny, false},
     0},
    {{"winterinside", 12, 11, " Current inside temperature of [", "] degrees fahrenheit. ", 39,
      kInsideTempHelpTopic, NumberRule::kGreaterThanZero, false},
     72},
    {{"summerinside", 12, 12, " Current inside temperature of [", "] degrees fahrenheit. ", 39,
      kInsideTempHelpTopic, NumberRule::kGreaterThanZero, false},
     72},
    {{"perimeterinput", 12, 21, " Current perimeter of [", "] feet. ", 38, "perimeterapp1a",
      NumberRule::kGreaterThanZero, true},
     0},
    {{"wallheigth", 12, 22, " Current wall heigth of [", "] feet. ", 39, "wallheigth1A",
      NumberRule::kGreaterThanZero, false},
     0},
    {{"floorspace", 11, 14, " Current total floor space of [", "] square feet. ", 38, "floorarea1A",
      NumberRule::kGreaterThanZero, true},
     0},
}};

struct SummerOutsideChoice {
    char key;
    float temperatureF;
};

// The summer outside design temperatures the cooling multiplier is defined for, by their keys.
constexpr std::array<SummerOutsideChoice, 6> kSummerOutsideChoices{{
    {'1', 85},
    {'2', 90},
    {'3', 95},
    {'4', 100},
    {'5', 105},
    {'6', 119},
}};
constexpr float kSummerOutsideDefaultF = 95;
constexpr int kSummerOutsideRow = 14;
constexpr int kSummerOutsideColumn = 12;

constexpr int kTooLargeRow = 12;
constexpr std::string_view kTooLargeMessage = " That number is too large to be used. ";

// The typed-number reader gives the largest float, with its sign, for a number beyond the
// 32-bit range; such a value cannot be told from a real overflow, so it is refused as well.
bool isBeyondFloatRange(float value) {
    return !(std::fabs(value) < std::numeric_limits<float>::max());
}

// The warning for a number too large: the rule's own warning screen where the screen has a
// rule, a warning screen with a short message where it takes any value.
void warnTooLarge(NumberRule rule) {
    switch (rule) {
        case NumberRule::kGreaterThanZero:
            console::warnNotZero();
            break;
        case NumberRule::kNotNegative:
            console::warnNotNegative();
            break;
        case NumberRule::kAny:
            console::setNormalColours();
            console::openWarningScreen();
            console::setColours(console::kYellow, console::kBlue);
            console::printAt(kTooLargeRow, console::centredColumn(kTooLargeMessage),
                             kTooLargeMessage);
            console::setNormalColours();
            break;
    }
    console::pressAnyKey();
}

console::Flow runNumberScreen(ClimateNumberScreenId id, float& field) {
    const ClimateNumberScreen& screen = kNumberScreens[id];
    if (screen.defaultWhenZero != 0 && field == 0) field = screen.defaultWhenZero;
    const float openedWith = field;
    for (;;) {
        const console::Flow flow = console::enterNumber(screen.entry, field, openedWith);
        // Enter always keeps the value the screen opened with, whatever it is.
        if (flow == console::Flow::kBack || field == openedWith || !isBeyondFloatRange(field)) {
            return flow;
        }
        warnTooLarge(screen.entry.rule);
        field = openedWith;
    }
}

}  // namespace

console::Flow winterOutsideScreen(float& winterOutsideTemp) {
    return runNumberScreen(kWinterOutside, winterOutsideTemp);
}

console::Flow winterInsideScreen(float& winterInsideTemp) {
    return runNumberScreen(kWinterInside, winterInsideTemp);
}

console::Flow summerInsideScreen(float& summerInsideTemp) {
    return runNumberScreen(kSummerInside, summerInsideTemp);
}

console::Flow perimeterScreen(float& perimeter) {
    return runNumberScreen(kPerimeter, perimeter);
}

console::Flow wallHeightScreen(float& wallHeight) {
    return runNumberScreen(kWallHeight, wallHeight);
}

console::Flow floorSpaceScreen(float& floorSpace) {
    return runNumberScreen(kFloorSpace, floorSpace);
}

console::Flow summerOutsideScreen(float& summerOutsideTemp) {
    if (summerOutsideTemp == 0) summerOutsideTemp = kSummerOutsideDefaultF;
    const std::string currentLine = " Current summer temperature of [" +
                                    console::formatNumber(summerOutsideTemp) +
                                    "] degrees fahrenheit. ";
    const console::ChoiceScreen screen{.screenName = "summeroutside",
                                       .currentLine = currentLine,
                                       .currentRow = kSummerOutsideRow,
                                       .currentColumn = kSummerOutsideColumn,
                                       .helpTopic = kOutsideTempHelpTopic,
                                       .capsLockWhileWaiting = false};
    // Enter keeps the temperature the screen opened on; Esc leaves it as it was.
    const auto choice = console::chooseByLetter(screen, kSummerOutsideChoices);
    if (choice.row) summerOutsideTemp = choice.row->temperatureF;
    return choice.flow;
}

}  // namespace zem::calc
