// The loads by parts drawn for awkward buildings: a heating load below zero, loads beyond their
// fields and loads that are no number stay in their fields and panels, and the multiplier line
// follows the summer outside temperature.
#include "calc/load_breakdown_screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calc/analysis_record.h"
#include "calc/calcs.h"
#include "console/host/cp437.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/sample_records.h"

namespace zem::calc {
namespace {

constexpr char kFullBlock = static_cast<char>(0xDB);
constexpr char kHalfBlock = static_cast<char>(0xDD);

TEST(LoadBreakdownScreenTest, AwkwardLoadsStayInTheirFields) {
    struct Case {
        const char* what;
        void (*change)(AnalysisRecord&);
        const char* heatingTotal;  // columns 14-23 of row 4
        const char* heatingShare;  // the walls' share, columns 25-28 of row 7
        const char* multiplier;    // from column 55 of row 22
    };
    const Case cases[] = {
        {"many people warm a shop more than it loses",
         [](AnalysisRecord& r) {
             r.analysisType = "C";
             r.personCount = 500;
         },
         "  -105,562", "  --", "1.00 for 95 °F"},
        {"a hot summer", [](AnalysisRecord& r) { r.summerOutsideTemp = 105; }, "    59,438", "  9%",
         "1.50 for 105 °F"},
        {"loads beyond every field", [](AnalysisRecord& r) { r.perimeter = 3e38F; }, "**********",
         "  --", "1.00 for 95 °F"},
        {"loads that are no number",
         [](AnalysisRecord& r) {
             r.winterInsideTemp = std::numeric_limits<float>::infinity();
             r.winterOutsideTemp = std::numeric_limits<float>::infinity();
         },
         "**********", "  --", "1.00 for 95 °F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::TestHost host;
        host::HostScope scope(host);
        console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
        AnalysisRecord record = test::workedExampleHouse();
        c.change(record);
        (void)calculateLoads(record);
        host.press(host::keys::kEscape);
        showLoadBreakdown(record);
        ASSERT_EQ(host.keyWaits.size(), 1U);
        const host::ScreenSnapshot& shown = host.keyWaits.front();

        EXPECT_EQ(shown.text(4, 14, 10), c.heatingTotal);
        EXPECT_EQ(shown.text(7, 25, 4), c.heatingShare);
        // The multiplier and its temperature, the rest of the field blank.
        const std::string multiplier = host::utf8ToCp437(c.multiplier);
        EXPECT_EQ(shown.text(22, 55, 25), multiplier + std::string(25 - multiplier.size(), ' '));
        // Nothing lands on the frame (no library here: it stays blank), and bars are blocks
        // within their nine cells.
        for (int row = 7; row <= 18; ++row) {
            for (const int column : {1, 2, 39, 40, 41, 80}) {
                EXPECT_EQ(shown.text(row, column, 1), " ") << row << ", " << column;
            }
            for (const int barColumn : {30, 70}) {
                const std::string bar = shown.text(row, barColumn, 9);
                for (const char cell : bar) {
                    EXPECT_TRUE(cell == kFullBlock || cell == kHalfBlock || cell == ' ')
                        << row << ": " << host::cp437ToUtf8(bar);
                }
            }
        }
        EXPECT_EQ(console::currentAttribute(),
                  console::attributeFor(console::kLightGrey, console::kBlack));
    }
}

}  // namespace
}  // namespace zem::calc
