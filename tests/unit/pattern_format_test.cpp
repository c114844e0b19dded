// Numbers in the fields of the results screen: grouping, rounding, signs, and the forms of a
// number too wide for its field.
#include "console/pattern_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zem::console {
namespace {

constexpr const char* kLoadPattern = "##,###,###";
constexpr const char* kAirflowPattern = "###,###";
constexpr const char* kTonsPattern = "##,###.#";

struct Case {
    double value;
    const char* pattern;
    const char* shown;
};

void expectShown(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(formatWithPattern(c.value, c.pattern), c.shown) << c.value << " in " << c.pattern;
    }
}

TEST(PatternFormatTest, SampleHouseResults) {
    const float heatingLoad = 59437.6641f;
    const float coolingLoad = 17019.2012f;
    expectShown({
        {heatingLoad, kLoadPattern, "    59,438"},
        {static_cast<float>(heatingLoad / 88), kAirflowPattern, "    675"},
        {coolingLoad, kLoadPattern, "    17,019"},
        {static_cast<float>(coolingLoad / 12000), kTonsPattern, "     1.4"},
        {static_cast<float>(coolingLoad * 0.025), kAirflowPattern, "    425"},
        {static_cast<float>(coolingLoad * 0.03), kAirflowPattern, "    511"},
        {static_cast<float>(coolingLoad * 0.035), kAirflowPattern, "    596"},
    });
}

TEST(PatternFormatTest, GroupsDigitsInThrees) {
    expectShown({
        {0, kLoadPattern, "         0"},
        {999, kLoadPattern, "       999"},
        {1000, kLoadPattern, "     1,000"},
        {1234567, kLoadPattern, " 1,234,567"},
        {99999999, kLoadPattern, "99,999,999"},
        {999999, kAirflowPattern, "999,999"},
        {0.04, kTonsPattern, "     0.0"},
        {12345.67, kTonsPattern, "12,345.7"},
        {7, "#.##", "7.00"},
        {1234, "######", "  1234"},
    });
}

TEST(PatternFormatTest, MinusSignStandsBeforeTheFirstDigit) {
    expectShown({
        {-675.4, kAirflowPattern, "   -675"},
        {-1234, kAirflowPattern, " -1,234"},
        {-1234567, kLoadPattern, "-1,234,567"},
        {-1.41, kTonsPattern, "    -1.4"},
        {-0.6, kAirflowPattern, "     -1"},
        // Rounded to zero: no sign.
        {-0.4, kAirflowPattern, "      0"},
        {-0.04, kTonsPattern, "     0.0"},
        {-0.0, kLoadPattern, "         0"},
    });
}

// Half away from zero, judged on the exact binary value: 2.5 and 0.25 are exact halves, while
// 1.45 as a single number is a little above the half and as a double a little below it.
TEST(PatternFormatTest, RoundsHalfAwayFromZero) {
    expectShown({
        {0.5, kAirflowPattern, "      1"},
        {-0.5, kAirflowPattern, "     -1"},
        {2.5, kAirflowPattern, "      3"},
        {-2.5, kAirflowPattern, "     -3"},
        {0.25, kTonsPattern, "     0.3"},
        {-0.25, kTonsPattern, "    -0.3"},
        {1.45f, kTonsPattern, "     1.5"},
        {1.45, kTonsPattern, "     1.4"},
        {999.5, kLoadPattern, "     1,000"},
        {9999.95f, kTonsPattern, "10,000.0"},  // the carry brings a comma
        {99.95, kTonsPattern, "   100.0"},
    });
}

TEST(PatternFormatTest, TooWideNumbersStayInTheirField) {
    const double inf = std::numeric_limits<double>::infinity();
    expectShown({
        // Without commas first; a carry can make the number wider.
        {-123456, kAirflowPattern, "-123456"},
        {999999.5, kAirflowPattern, "1000000"},
        {123456.7, kTonsPattern, "123456.7"},
        {100000000, kLoadPattern, " 100000000"},
        // Then scientific notation with as many digits as fit.
        {123456789, kAirflowPattern, "1.2E+08"},
        {-12345678, kAirflowPattern, " -1E+07"},
        {9960000000, kAirflowPattern, "1.0E+10"},
        {1234567.8, kTonsPattern, "1.23E+06"},
        {1e30f, kLoadPattern, "1.0000E+30"},
        {-3.4e38f, kLoadPattern, "-3.400E+38"},
        {-1.7e308, kAirflowPattern, "-2E+308"},
        {-0.000001, ".#####", "-1E-06"},  // too small for its fixed form, still negative
        // Then a field of stars, as for infinities and not-a-number.
        {-1.7e308, "######", "******"},
        {inf, kLoadPattern, "**********"},
        {-inf, kTonsPattern, "********"},
        {std::nan(""), kAirflowPattern, "*******"},
    });
}

}  // namespace
}  // namespace zem::console
