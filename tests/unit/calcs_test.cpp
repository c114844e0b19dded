// The load calculation: the worked residential and commercial building, the rules that set the
// two building types apart, the summer climate multiplier, and numbers beyond single range.
#include "calc/calcs.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "tests/support/sample_records.h"

namespace zem::calc {
namespace {

// A house of 160 ft perimeter and 8 ft walls, 8 windows, 2 doors and 1600 sq ft, designed for
// 10 degrees outside in winter and 95 in summer.
AnalysisRecord sampleHouse() {
    return test::workedExampleHouse();
}

// A number as the console shows it, to seven significant digits.
std::string sevenDigits(float value) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return {text, result.ptr};
}

// The calculation is pure: it needs no host and draws nothing.
class CalcsTest : public ::testing::Test {};

TEST_F(CalcsTest, SampleHouseTermsAreTheNearestSingleNumbers) {
    AnalysisRecord r = sampleHouse();
    const LoadBreakdown b = calculateLoads(r);
    struct Term {
        const char* name;
        float actual, expected;
    };
    // Each term is worked out in double precision and rounded once: 1.505 x 62 x 120 rounded
    // step by step in single precision would give 11197.199 instead of the nearest 11197.2.
    for (const Term& t : {
             Term{"winterTempDiff", b.winterTempDiff, 62},
             Term{"grossWallArea", b.grossWallArea, 1280},
             Term{"windowArea", b.windowArea, 120},
             Term{"doorArea", b.doorArea, 40},
             Term{"netWallArea", b.netWallArea, 1120},
             Term{"wallHeatLoss", b.wallHeatLoss, 4860.8f},
             Term{"windowHeatLoss", b.windowHeatLoss, 11197.2f},
             Term{"doorHeatLoss", b.doorHeatLoss, 1768.24f},
             Term{"floorHeatLoss", b.floorHeatLoss, 30950.4f},
             Term{"ceilingHeatLoss", b.ceilingHeatLoss, 5257.6f},
             Term{"wallHeatGain", b.wallHeatGain, 1568},
             Term{"windowGainNorth", b.windowGainNorth, 900},
             Term{"windowGainNorthEW", b.windowGainNorthEW, 0},
             Term{"windowGainEW", b.windowGainEW, 5400},
             Term{"windowGainSouthEW", b.windowGainSouthEW, 0},
             Term{"windowGainSouth", b.windowGainSouth, 1500},
             Term{"doorHeatGain", b.doorHeatGain, 368},
             Term{"floorHeatGain", b.floorHeatGain, 0},
             Term{"ceilingHeatGain", b.ceilingHeatGain, 1696},
             Term{"peopleGain", b.peopleGain, 600},
             Term{"occupantAllowance", b.occupantAllowance, 1840},
             Term{"lightsGain", b.lightsGain, 0},
             Term{"equipmentGain", b.equipmentGain, 0},
         }) {
        EXPECT_EQ(t.actual, t.expected) << t.name;
    }
}

// The loads of the sample house are quoted to seven significant digits: 59437.66, 17019.2,
// 58777.66 and 13235.2. The single numbers nearest those decimals are not all reachable. The
// five losses add up to 54034.2405 exactly, and 1.1 times that (whether 1.1 exactly or as the
// single 1.10000002) lies nearest to 59437.6641, one step above the single nearest 59437.66.
// The cooling sum is exactly 15472; the allowance factor as a single number makes the product
// 17019.20037, nearest to 17019.2012, one step above the single nearest 17019.2 (an exact 1.1
// would land on it). Both show the quoted figures at seven digits.
TEST_F(CalcsTest, SampleHouseLoadsAsResidentialAndCommercial) {
    struct Case {
        const char* type;
        float heating, cooling, baseCooling;
        const char* heatingShown;
        const char* coolingShown;
    };
    for (const Case& c : {Case{"R", 59437.6641f, 17019.2012f, 17019.2012f, "59437.66", "17019.2"},
                          Case{"C", 58777.6641f, 13235.2f, 13235.2f, "58777.66", "13235.2"}}) {
        AnalysisRecord r = sampleHouse();
        r.analysisType = c.type;
        const LoadBreakdown b = calculateLoads(r);
        EXPECT_EQ(r.heatingLoad, c.heating) << c.type;
        EXPECT_EQ(r.coolingLoad, c.cooling) << c.type;
        EXPECT_EQ(b.baseCoolingLoad, c.baseCooling) << c.type;
        EXPECT_EQ(sevenDigits(r.heatingLoad), c.heatingShown) << c.type;
        EXPECT_EQ(sevenDigits(r.coolingLoad), c.coolingShown) << c.type;
    }
}

TEST_F(CalcsTest, InternalGainsCountOnlyForCommercialBuildings) {
    AnalysisRecord house = sampleHouse();
    calculateLoads(house);
    AnalysisRecord litHouse = sampleHouse();
    litHouse.lightCount = 10;
    litHouse.equipmentCount = 3;
    calculateLoads(litHouse);
    EXPECT_EQ(litHouse.heatingLoad, house.heatingLoad);
    EXPECT_EQ(litHouse.coolingLoad, house.coolingLoad);

    // Any type but "R" is commercial; lights, equipment and people come off the heating load and
    // onto the cooling load, without the residential allowances.
    for (const char* type : {"C", "", "r"}) {
        AnalysisRecord office = sampleHouse();
        office.analysisType = type;
        office.lightCount = 10;
        office.equipmentCount = 3;
        const LoadBreakdown b = calculateLoads(office);
        EXPECT_EQ(b.lightsGain, 850) << type;
        EXPECT_EQ(b.equipmentGain, 600) << type;
        // 1.1 x (54034.2405 - 850 - 600 - 600) and 1.1 x (11432 + 850 + 600 + 600).
        EXPECT_EQ(office.heatingLoad, 57182.6641f) << type;
        EXPECT_EQ(office.coolingLoad, 14830.2f) << type;
    }
}

TEST_F(CalcsTest, GainsAboveLossesAndOpeningsAboveWallsGoNegative) {
    AnalysisRecord office = sampleHouse();
    office.analysisType = "C";
    office.lightCount = 1000;
    calculateLoads(office);
    EXPECT_LT(office.heatingLoad, 0);

    AnalysisRecord glassHouse = sampleHouse();
    glassHouse.windowCountSouth = 100;
    glassHouse.windowCountTotal = 106;
    const LoadBreakdown b = calculateLoads(glassHouse);
    EXPECT_EQ(b.netWallArea, 1280 - 106 * 15 - 40);
    EXPECT_LT(b.wallHeatLoss, 0);
    EXPECT_LT(b.wallHeatGain, 0);
}

TEST_F(CalcsTest, WinterTemperaturesCountOnlyByTheirDifference) {
    AnalysisRecord warm = sampleHouse();
    AnalysisRecord swapped = sampleHouse();
    std::swap(swapped.winterInsideTemp, swapped.winterOutsideTemp);
    calculateLoads(warm);
    calculateLoads(swapped);
    EXPECT_EQ(swapped.heatingLoad, warm.heatingLoad);
    EXPECT_EQ(swapped.coolingLoad, warm.coolingLoad);
}

TEST_F(CalcsTest, EmptyResidenceStillHasTheFixedAllowance) {
    AnalysisRecord r;
    r.analysisType = "R";
    r.summerOutsideTemp = 95;
    const LoadBreakdown b = calculateLoads(r);
    EXPECT_EQ(r.heatingLoad, 0);
    EXPECT_EQ(b.baseCoolingLoad, 1760);
    EXPECT_EQ(r.coolingLoad, 1760);
}

TEST_F(CalcsTest, SummerOutsideTemperatureChoosesTheMultiplier) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float temperature, multiplier;
    };
    for (const Case& c : {
             // The six temperatures of the entry screen.
             Case{85, 0.5f},
             Case{90, 0.75f},
             Case{95, 1},
             Case{100, 1.25f},
             Case{105, 1.5f},
             Case{119, 1.75f},
             // Others take the nearest of the six; half-way goes to the higher.
             Case{0, 0.5f},
             Case{-40, 0.5f},
             Case{87.4f, 0.5f},
             Case{87.5f, 0.75f},
             Case{97, 1},
             Case{97.5f, 1.25f},
             Case{111.9f, 1.5f},
             Case{112, 1.75f},
             Case{150, 1.75f},
             Case{-inf, 0.5f},
             Case{inf, 1.75f},
             Case{std::numeric_limits<float>::quiet_NaN(), 1.75f},
         }) {
        EXPECT_EQ(outsideTempMultiplier(c.temperature), c.multiplier) << c.temperature;
    }
}

TEST_F(CalcsTest, CoolingLoadIsAlwaysRecomputedFromTheClimate) {
    struct Case {
        float temperature, coolingLoad;
    };
    // The base cooling load of the sample house is 17019.2012.
    for (const Case& c : {Case{85, 8509.6006f}, Case{119, 29783.6021f}, Case{97, 17019.2012f},
                          Case{200, 29783.6021f}}) {
        AnalysisRecord r = sampleHouse();
        r.coolingLoad = 12345;  // left by an earlier analysis
        r.summerOutsideTemp = c.temperature;
        const LoadBreakdown b = calculateLoads(r);
        EXPECT_EQ(b.baseCoolingLoad, 17019.2012f);
        EXPECT_EQ(r.coolingLoad, c.coolingLoad) << c.temperature;
    }
}

TEST_F(CalcsTest, NumbersBeyondSingleRangeGiveInfiniteLoads) {
    AnalysisRecord r = sampleHouse();
    r.perimeter = std::numeric_limits<float>::max();
    r.floorSpace = std::numeric_limits<float>::max();
    const LoadBreakdown b = calculateLoads(r);
    EXPECT_TRUE(std::isinf(b.grossWallArea));
    EXPECT_TRUE(std::isinf(b.floorHeatLoss));
    EXPECT_FALSE(std::isfinite(r.heatingLoad));
    EXPECT_FALSE(std::isfinite(r.coolingLoad));

    // Infinite areas that cancel give not-a-number, which goes on through without harm.
    AnalysisRecord cancelling = sampleHouse();
    cancelling.perimeter = std::numeric_limits<float>::infinity();
    cancelling.windowCountTotal = std::numeric_limits<float>::infinity();
    calculateLoads(cancelling);
    EXPECT_TRUE(std::isnan(cancelling.heatingLoad));
}

}  // namespace
}  // namespace zem::calc
