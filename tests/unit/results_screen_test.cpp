// The results screen: the sample house cell by cell, the air-flow bands at their edges and with
// the inside warmer than outside, a negative heating load, and the stored tons.
#include "calc/results_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/analysis_record.h"
#include "calc/calcs.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/sample_records.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

constexpr std::uint8_t kWhiteOnBlack = 0x0F;
constexpr std::uint8_t kYellowOnBlack = 0x0E;
constexpr std::uint8_t kNormal = 0x07;

// The residential sample house: 59437.66 Btu/h heating, 17019.2 Btu/h cooling, summer 95/75.
AnalysisRecord sampleHouse() {
    AnalysisRecord record = test::workedExampleHouse();
    (void)calculateLoads(record);
    return record;
}

class ResultsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
    }

    host::TestHost host;
    host::HostScope scope{host};
};

TEST_F(ResultsScreenTest, SampleHouseCellByCell) {
    AnalysisRecord record = sampleHouse();
    ASSERT_NEAR(record.heatingLoad, 59437.66F, 0.01F);
    record.coolingTons = 99;
    console::printAt(23, 1, "left over from an earlier screen");

    EXPECT_NO_THROW(showResults(record));  // no key scripted: the screen must not wait

    struct Line {
        host::ScreenPlace place;
        const char* text;
        std::uint8_t fieldAttribute;
    };
    const Line lines[] = {
        {places::heatingLoad, "    59,438 BTU's", kWhiteOnBlack},
        {places::heatingAirFlow, "    675 CFM's for proper heating.", kYellowOnBlack},
        {places::coolingLoad, "    17,019 BTU's", kWhiteOnBlack},
        {places::coolingTons, "     1.4 tons of cooling.", kWhiteOnBlack},
        {places::coolingAirFlow, "    511 CFM's.", kYellowOnBlack},
        {places::lowBandAirFlow, "    425 CFM's.", kYellowOnBlack},
        {places::middleBandAirFlow, "    511 CFM's.", kYellowOnBlack},
        {places::highBandAirFlow, "    596 CFM's.", kYellowOnBlack},
    };
    for (const auto& [place, text, fieldAttribute] : lines) {
        SCOPED_TRACE(place.row);
        EXPECT_EQ(host.at(place), text);
        EXPECT_EQ(host.text(place.row, place.col - 1, 1), " ");
        const int end = place.col + place.length;
        EXPECT_EQ(host.text(place.row, end, 1), " ");
        // The unit text is printed in the colours of its number.
        for (int column = place.col; column < end; ++column) {
            EXPECT_EQ(host.cell(place.row, column).attribute, fieldAttribute) << column;
        }
    }

    EXPECT_EQ(host.row(23), std::string(80, ' '));
    EXPECT_EQ(host.at(places::backKeyLegend), "[ESC] to PREV");
    EXPECT_EQ(host.at(places::quitKeyLegend), "[F10] to QUIT");
    EXPECT_EQ(host.cell(24, 1).attribute, kNormal);
    // Between the two legends the keys for the loads by parts, saving and printing, with as
    // many blanks on either side.
    EXPECT_EQ(
        host.text(24, 14, 54),
        std::string(6, ' ') + "[D] DETAILS    [S] to SAVE    [P] to PRINT" + std::string(6, ' '));
    EXPECT_EQ(console::currentAttribute(), kNormal);
    EXPECT_FLOAT_EQ(record.coolingTons, record.coolingLoad / 12000);
}

TEST_F(ResultsScreenTest, CoolingAirFlowFollowsTheSummerTemperatureBand) {
    struct Case {
        float outside, inside;
        const char* shown;  // 10,000 Btu/h: low 250, mid 300, high 350
    };
    const Case cases[] = {
        {85, 72, "    250 CFM's."},  {89, 75, "    250 CFM's."},  {90, 75, "    300 CFM's."},
        {100, 76, "    300 CFM's."}, {100, 75, "    350 CFM's."}, {119, 72, "    350 CFM's."},
        {72, 85, "    250 CFM's."},  {75, 90, "    300 CFM's."},  {75, 100, "    350 CFM's."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outside << " outside, " << c.inside << " inside");
        AnalysisRecord record;
        record.coolingLoad = 10000;
        record.summerOutsideTemp = c.outside;
        record.summerInsideTemp = c.inside;
        showResults(record);
        EXPECT_EQ(host.at(places::coolingAirFlow), c.shown);
    }
}

TEST_F(ResultsScreenTest, NegativeHeatingLoadKeepsItsSign) {
    AnalysisRecord record;
    record.heatingLoad = -8800;
    record.coolingLoad = 13235.2F;
    record.summerOutsideTemp = 95;
    record.summerInsideTemp = 75;
    showResults(record);
    EXPECT_EQ(host.at(places::heatingLoad), "    -8,800 BTU's");
    EXPECT_EQ(host.at(places::heatingAirFlow), "   -100 CFM's for proper heating.");
    EXPECT_EQ(host.at(places::coolingTons), "     1.1 tons of cooling.");
}

}  // namespace
}  // namespace zem::calc
