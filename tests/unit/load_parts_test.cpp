// The loads by parts: the worked example's parts as a home and as a commercial building, whole
// numbers that keep the results screen's totals (for awkward loads and for many random
// buildings), and loads that leave no shares or whole numbers to give.
#include "calc/load_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "console/pattern_format.h"
#include "tests/support/sample_records.h"

namespace zem::calc {
namespace {

// Holds the record as calculateLoads left it beside the parts derived from it, so tests can
// compare the parts with the loads the calculation wrote into the record.
struct Worked {
    AnalysisRecord record;
    ComponentLoads loads;
};

// The record is taken by value; calculateLoads must run first because loadParts reads both the
// record it updated and the breakdown it returned.
Worked worked(AnalysisRecord record) {
    const LoadBreakdown breakdown = calculateLoads(record);
    return {record, loadParts(record, breakdown)};
}

std::vector<std::string> names(const LoadParts& load) {
    std::vector<std::string> out;
    for (const LoadPart& p : load.parts) out.emplace_back(p.name);
    return out;
}

// A part with no whole number shows as -1, so a missing value still breaks an equality check
// against an expected list.
std::vector<std::int64_t> wholes(const LoadParts& load) {
    std::vector<std::int64_t> out;
    for (const LoadPart& p : load.parts) out.push_back(p.wholeBtuPerHour.value_or(-1));
    return out;
}

double valueSum(const LoadParts& load) {
    double sum = 0;
    for (const LoadPart& p : load.parts) sum += p.btuPerHour;
    return sum;
}

double shareSum(const LoadParts& load) {
    double sum = 0;
    // Parts with no share count as 0.
    for (const LoadPart& p : load.parts) sum += p.sharePercent.value_or(0);
    return sum;
}

// The whole number the results screen shows for a load.
std::int64_t shownOnScreen(double value) {
    std::string digits;
    for (const char c : console::formatWithPattern(value, "##,###,###")) {
        if (c != ',' && c != ' ') digits.push_back(c);
    }
    return std::stoll(digits);
}

TEST(LoadPartsTest, WorkedExampleHome) {
    const Worked w = worked(test::workedExampleHouse());
    const ComponentLoads& loads = w.loads;
    // The 1.1 allowance factor scales every loss and gain; at the 95 °F summer outside temperature
    // the multiplier is 1.
    EXPECT_EQ(loads.allowanceFactor, 1.1F);
    EXPECT_EQ(loads.summerMultiplier, 1.0F);
    EXPECT_EQ(loads.summerOutsideTempF, 95.0F);

    // 1.1 times each loss: 5346.88, 12316.92, 1945.064, 34045.44 and 5783.36, 59437.664 in all.
    // The floors give 59435; the two, then three largest fractions (.92, .88, .44) take the rest.
    EXPECT_EQ(names(loads.heating),
              (std::vector<std::string>{"Walls", "Windows", "Doors", "Floor", "Ceiling"}));
    // Parts are compared with a tolerance because their values come from single-precision inputs.
    EXPECT_NEAR(loads.heating.parts[0].btuPerHour, 5346.88, 1e-3);
    EXPECT_NEAR(loads.heating.parts[3].btuPerHour, 34045.44, 1e-2);
    EXPECT_EQ(wholes(loads.heating), (std::vector<std::int64_t>{5347, 12317, 1945, 34046, 5783}));
    // 59438 is also what the results screen shows for 59437.664, so the whole parts agree with the
    // screen.
    EXPECT_EQ(loads.heating.wholeTotal, 59438);
    // The unrounded parts must add up to the heating load calculateLoads stored in the record.
    EXPECT_NEAR(valueSum(loads.heating), w.record.heatingLoad, 0.01);
    EXPECT_NEAR(*loads.heating.parts[3].sharePercent, 34045.44 / 59437.664 * 100, 1e-4);
    EXPECT_NEAR(shareSum(loads.heating), 100, 1e-4);

    // Cooling: 1.1 times each gain and the allowances for a home; 17019.2 in all.
    EXPECT_EQ(names(loads.cooling),
              (std::vector<std::string>{"Walls", "Windows north", "Windows north-east/west",
                                        "Windows east/west", "Windows south-east/west",
                                        "Windows south", "Doors", "Floor", "Ceiling", "Occupants",
                                        "Occupant allowance", "Household allowance"}));
    EXPECT_EQ(wholes(loads.cooling), (std::vector<std::int64_t>{1725, 990, 0, 5940, 0, 1650, 405, 0,
                                                                1865, 660, 2024, 1760}));
    EXPECT_EQ(loads.cooling.wholeTotal, 17019);
    EXPECT_NEAR(valueSum(loads.cooling), w.record.coolingLoad, 0.01);
    EXPECT_NEAR(shareSum(loads.cooling), 100, 1e-4);
}

TEST(LoadPartsTest, WorkedExampleCommercialBuilding) {
    AnalysisRecord record = test::workedExampleHouse();
    record.analysisType = "C";
    const Worked w = worked(record);
    const ComponentLoads& loads = w.loads;

    // The two occupants reduce the heating load by 1.1 x 600; no lights, no equipment.
    EXPECT_EQ(names(loads.heating),
              (std::vector<std::string>{"Walls", "Windows", "Doors", "Floor", "Ceiling", "People",
                                        "Lights", "Equipment"}));
    // The occupants' -660 takes 660 off the home's 59438, giving 58778.
    EXPECT_EQ(wholes(loads.heating),
              (std::vector<std::int64_t>{5347, 12317, 1945, 34046, 5783, -660, 0, 0}));
    EXPECT_EQ(loads.heating.wholeTotal, 58778);
    // A part that lowers the load gets a negative share, while the shares still add up to 100.
    EXPECT_LT(*loads.heating.parts[5].sharePercent, 0);
    // Zero and minus zero compare equal, so only the sign bit can show that a part with nothing in
    // it is a positive zero.
    EXPECT_FALSE(std::signbit(loads.heating.parts[6].btuPerHour));  // 0, not -0
    EXPECT_NEAR(shareSum(loads.heating), 100, 1e-4);

    // Cooling counts the people instead of the allowances of a home: 13235.2 in all.
    EXPECT_EQ(names(loads.cooling).back(), "Equipment");
    // The commercial building has no lights or equipment, so its last two cooling parts are 0.
    EXPECT_EQ(wholes(loads.cooling),
              (std::vector<std::int64_t>{1725, 990, 0, 5940, 0, 1650, 405, 0, 1865, 660, 0, 0}));
    EXPECT_EQ(loads.cooling.wholeTotal, 13235);
    EXPECT_NEAR(valueSum(loads.cooling), w.record.coolingLoad, 0.01);
}

// wholeLoad must round as the screen's pattern does: 2.5 gives 3, -2.5 gives -3, and 0.49999997,
// just under a half, gives 0.
TEST(LoadPartsTest, WholeLoadRoundsAsTheResultsScreen) {
    for (const double value : {0.5, 1.5, 2.5, -0.5, -2.5, -0.4, 0.49999997, 59437.664, 17019.2,
                               1234567.5, -98765.5, 9999999.5}) {
        EXPECT_EQ(wholeLoad(value), shownOnScreen(value)) << value;
    }
}

// Each case changes the worked example; the flags say whether heating shares, heating whole
// numbers and cooling whole numbers are expected.
TEST(LoadPartsTest, AwkwardLoads) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        void (*change)(AnalysisRecord&);
        bool heatingShares;
        bool heatingWholes;
        bool coolingWholes;
    };
    const Case cases[] = {
        // Many people warm a commercial building more than it loses: a negative heating load.
        {"negative heating load",
         [](AnalysisRecord& r) {
             r.analysisType = "C";
             r.personCount = 500;
         },
         false, true, true},
        // Nothing to heat: no shares of a zero load, every whole part 0.
        {"zero heating load",
         [](AnalysisRecord& r) {
             // Starts from an empty record with only the analysis type set, so every loss is zero.
             r = AnalysisRecord{};
             r.analysisType = "R";
         },
         false, true, true},
        {"openings larger than the walls", [](AnalysisRecord& r) { r.windowCountTotal = 200; },
         true, true, true},
        {"summer 85 halves the cooling", [](AnalysisRecord& r) { r.summerOutsideTemp = 85; }, true,
         true, true},
        {"loads beyond whole numbers", [](AnalysisRecord& r) { r.floorSpace = 1e16F; }, true, false,
         false},
        {"infinite loads", [](AnalysisRecord& r) { r.perimeter = 3e38F; }, false, false, false},
        {"loads that are no number",
         [](AnalysisRecord& r) {
             r.winterInsideTemp = kInfinity;
             r.winterOutsideTemp = kInfinity;
         },
         false, false, true},
    };
    // Each case starts again from the unchanged worked example.
    for (const Case& c : cases) {
        AnalysisRecord record = test::workedExampleHouse();
        c.change(record);
        const Worked w = worked(record);
        for (const LoadParts* load : {&w.loads.heating, &w.loads.cooling}) {
            // The pointer picks which set of flags applies to this load.
            const bool heating = load == &w.loads.heating;
            const bool wholesGiven = heating ? c.heatingWholes : c.coolingWholes;
            // Whole numbers come for the total and every part together, or for none of them.
            EXPECT_EQ(load->wholeTotal.has_value(), wholesGiven) << c.what;
            if (wholesGiven) {
                std::int64_t sum = 0;
                for (const LoadPart& p : load->parts) sum += p.wholeBtuPerHour.value();
                EXPECT_EQ(sum, *load->wholeTotal) << c.what;
                // The whole total must also be what the results screen shows for the unrounded
                // total.
                EXPECT_EQ(*load->wholeTotal, shownOnScreen(load->total)) << c.what;
            }
            for (const LoadPart& p : load->parts) {
                EXPECT_EQ(p.wholeBtuPerHour.has_value(), wholesGiven) << c.what;
                // Shares are only expected for heating; any share that is given, heating or
                // cooling, must be finite.
                if (heating) {
                    EXPECT_EQ(p.sharePercent.has_value(), c.heatingShares) << c.what;
                }
                if (p.sharePercent) {
                    EXPECT_TRUE(std::isfinite(*p.sharePercent)) << c.what;
                }
            }
        }
    }

    // The cooling parts carry the multiplier of the summer outside temperature.
    AnalysisRecord hot = test::workedExampleHouse();
    // At 119 °F the multiplier is 1.75, so the household allowance, 1600 × 1.1 = 1760 in the
    // worked example, becomes 1600 × 1.1 × 1.75 = 3080.
    hot.summerOutsideTemp = 119;
    const Worked w = worked(hot);
    EXPECT_EQ(w.loads.summerMultiplier, 1.75F);
    EXPECT_NEAR(w.loads.cooling.parts.back().btuPerHour, 1600 * 1.1 * 1.75, 1e-3);
}

// Whatever the building, the whole parts add up to the total on the results screen and each
// stays within one of its own value.
TEST(LoadPartsTest, WholePartsKeepTheTotalForRandomBuildings) {
    // The fixed seed gives the same 2000 buildings on every run.
    std::mt19937 random(15);
    const auto between = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    constexpr std::array<float, 6> kSummerTemps = {85, 90, 95, 100, 105, 119};
    // Runs alternate between home and commercial and cycle through the six summer temperatures,
    // each run drawing its other inputs at random.
    for (int run = 0; run < 2000; ++run) {
        AnalysisRecord r = test::workedExampleHouse();
        r.analysisType = run % 2 == 0 ? "R" : "C";
        r.winterOutsideTemp = between(-40, 50);
        r.summerOutsideTemp = kSummerTemps[static_cast<std::size_t>(run) % kSummerTemps.size()];
        r.perimeter = between(40, 2000);
        r.wallHeight = between(7, 30);
        r.wallFactor = between(0.03F, 0.5F);
        r.windowCountNorth = std::round(between(0, 40));
        r.windowCountEW = std::round(between(0, 40));
        // The total window count is kept equal to the sum of the directions after the draws change
        // two of them.
        r.windowCountTotal = r.windowCountNorth + r.windowCountEW + r.windowCountSouth;
        r.doorCount = std::round(between(0, 12));
        r.floorSpace = between(200, 200000);
        r.floorHeatFactor = between(0, 2);
        r.floorCoolFactor = between(0, 0.4F);
        r.personCount = std::round(between(0, 300));
        r.lightCount = std::round(between(0, 500));
        r.equipmentCount = std::round(between(0, 200));
        const Worked w = worked(r);
        for (const LoadParts* load : {&w.loads.heating, &w.loads.cooling}) {
            ASSERT_TRUE(load->wholeTotal.has_value());
            EXPECT_EQ(*load->wholeTotal, shownOnScreen(load->total)) << run;
            std::int64_t sum = 0;
            for (const LoadPart& p : load->parts) {
                sum += *p.wholeBtuPerHour;
                // Each whole part stays less than 1 away from its unrounded value.
                EXPECT_LT(std::fabs(static_cast<double>(*p.wholeBtuPerHour) - p.btuPerHour), 1)
                    << run << " " << p.name;
            }
            EXPECT_EQ(sum, *load->wholeTotal) << run;
        }
    }
}

}  // namespace
}  // namespace zem::calc
