// The number text of 32-bit values, the padded screen form, and the reader of typed numbers.
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace zem::console {
namespace {

// numberText keeps at most seven significant digits, rounding half up at the eighth: 12345678
// becomes 1.234568E+07. A value needing more than seven digits in plain form switches to
// scientific notation, 10000000 giving "1E+07"; trailing zeros and the zero before the point are
// left out.
TEST(NumberTextTest, WritesSevenDigitsPlainOrScientific) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {72.0F, "72"},
        {0.5F, ".5"},
        {3.25F, "3.25"},
        {1.505F, "1.505"},
        {1234567.0F, "1234567"},
        {10000000.0F, "1E+07"},
        {12345678.0F, "1.234568E+07"},
        {1.0F / 3.0F, ".3333333"},
        {0.0000001F, ".0000001"},
        {0.00000001F, "1E-08"},
        {0.01234567F, "1.234567E-02"},
        {0.0F, "0"},
        {-0.0F, "0"},
        {-2.5F, "-2.5"},
        {100.0F, "100"},
        // Exactly half at the eighth digit rounds up, not to even.
        {10000005.0F, "1.000001E+07"},
        // The float nearest 0.000001 is 9.999999974...E-07: the rounding carries into a new
        // leading digit.
        {0.000001F, ".000001"},
        {0.1F, ".1"},
        {FLT_MAX, "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NAN"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.text;
}

// Non-negative numbers get a blank where the minus sign would stand; every number gets one blank
// after it.
TEST(NumberTextTest, FormatNumberHasSignPositionAndTrailingBlank) {
    EXPECT_EQ(formatNumber(5.0F), " 5 ");
    EXPECT_EQ(formatNumber(0.0F), " 0 ");
    EXPECT_EQ(formatNumber(-2.5F), "-2.5 ");
    EXPECT_EQ(formatNumber(0.5F), " .5 ");
}

// Blanks before the number are skipped and reading stops at the first character that cannot
// continue it: a second point, a comma, a blank or a letter. D marks an exponent as E does, an
// exponent with no digits is ignored ("7E-" gives 7), and text with no digits reads as 0.
TEST(ReadLeadingNumberTest, TakesTheNumberAtTheStart) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"12abc", 12.0F}, {"abc", 0.0F},     {"", 0.0F},        {"   -3", -3.0F}, {"+.5", 0.5F},
        {"1.5.7", 1.5F},  {"2.5E2", 250.0F}, {"2.5e-1", 0.25F}, {"1D3", 1000.0F}, {"1d+2x", 100.0F},
        {"7E", 7.0F},     {"7E-", 7.0F},     {"-", 0.0F},       {".", 0.0F},      {"1 2", 1.0F},
        {"- 3", 0.0F},    {"0.1", 0.1F},     {"000042", 42.0F}, {"1,2", 1.0F},    {"-0", 0.0F},
    };
    for (const Case& c : cases) EXPECT_EQ(readLeadingNumber(c.text), c.value) << c.text;
}

// Values too large for a float are clamped to plus or minus FLT_MAX, values too small vanish to 0,
// and 1E-45 rounds to the smallest denormal.
TEST(ReadLeadingNumberTest, ValuesBeyondTheFloatRangeAreClampedOrVanish) {
    EXPECT_EQ(readLeadingNumber("1E39"), FLT_MAX);
    EXPECT_EQ(readLeadingNumber("-5e99999999999999999999"), -FLT_MAX);
    EXPECT_EQ(readLeadingNumber(std::string(300, '9')), FLT_MAX);
    EXPECT_EQ(readLeadingNumber("1E-60"), 0.0F);
    EXPECT_EQ(readLeadingNumber("0.000000000000000000000000000000000000000000000000001"), 0.0F);
    EXPECT_EQ(readLeadingNumber("1E-45"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(readLeadingNumber("0e999999"), 0.0F);
}

}  // namespace
}  // namespace zem::console
