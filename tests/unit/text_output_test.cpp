// Printing at the cursor, colour requests, wrapping and scrolling within the work area.
#include "console/text_output.h"

#include <gtest/gtest.h>

#include "console/host/test_host.h"

namespace zem::console {
namespace {

class TextOutputTest : public ::testing::Test {
protected:
    host::TestHost host;
    host::HostScope scope{host};
};

TEST_F(TextOutputTest, ColourRequestsGiveTheirAttributes) {
    struct Case {
        int foreground, background;
        std::uint8_t attribute;
    };
    // Background keeps only its low three bits, and a foreground of 16 or more sets the blink bit:
    // (18, 0) gives 0x80 | 2 = 0x82, and (14, 9) gives 0x10 | 0x0E = 0x1E.
    for (const Case& c : {Case{7, 8, 0x07}, Case{0, 15, 0x70}, Case{18, 0, 0x82}, Case{14, 9, 0x1E},
                          Case{15, 4, 0x4F}}) {
        EXPECT_EQ(attributeFor(c.foreground, c.background), c.attribute)
            << c.foreground << "," << c.background;
    }
}

TEST_F(TextOutputTest, PrintWritesInCurrentColoursAndMovesTheCursor) {
    setColours(kYellow, kBlue);
    printAt(3, 10, "ABC");
    EXPECT_EQ(host.text(3, 10, 3), "ABC");
    EXPECT_EQ(host.cell(3, 11).attribute, 0x1E);
    // The cursor stops just after the text: 10 + 3 = 13.
    EXPECT_EQ(host.screen().cursor().col, 13);
    endLine();
    EXPECT_EQ(host.screen().cursor().row, 4);
    EXPECT_EQ(host.screen().cursor().col, 1);
}

TEST_F(TextOutputTest, EndingTheLastLineScrollsOnlyTheWorkArea) {
    printAt(25, 1, "STATUS");
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    printAt(2, 1, "SECOND");
    // true ends the line at row 24, the bottom of the region, so the region scrolls up: SECOND
    // moves to row 1, BOTTOM to 23, row 24 clears and row 25 stays.
    printAt(24, 1, "BOTTOM", true);
    EXPECT_EQ(host.text(1, 1, 6), "SECOND");
    EXPECT_EQ(host.text(23, 1, 6), "BOTTOM");
    EXPECT_EQ(host.text(24, 1, 6), "      ");
    EXPECT_EQ(host.text(25, 1, 6), "STATUS");
}

TEST_F(TextOutputTest, ClearingTheWorkAreaLeavesTheStatusRow) {
    printAt(25, 1, "STATUS");
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    setColours(kDarkGrey, kRed);
    clearTextArea();
    // 0x48 is dark grey (8) on red (4); row 25 lies outside the cleared region.
    EXPECT_EQ(host.cell(24, 80).attribute, 0x48);
    EXPECT_EQ(host.text(25, 1, 6), "STATUS");
}

}  // namespace
}  // namespace zem::console
