// The screen model's whole-row work: scrolling and filling move the right cells, keep to the
// screen, and mark for the display exactly the cells whose character or colour changed.
#include "console/host/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace zem::host {
namespace {

constexpr Cell kDot{'.', 0x07};

// A screen of dots whose marks have been taken, so that only later changes are marked.
class TextScreenTest : public ::testing::Test {
protected:
    TextScreenTest() {
        screen.fillRows(1, kScreenRows, kDot);
        (void)screen.takeChanges(changes);
    }

    // The marked cells as "row,col" entries.
    std::string marked() {
        std::string out;
        if (!screen.takeChanges(changes)) return out;
        for (int i = 0; i < kScreenCells; ++i) {
            if (changes.dirty.test(i)) {
                out += std::to_string(i / kScreenCols + 1) + "," +
                       std::to_string(i % kScreenCols + 1) + " ";
            }
        }
        return out;
    }

    TextScreen screen;
    ScreenChanges changes;
};

// Every cell of the given row as marked() lists it.
std::string wholeRow(int row) {
    std::string out;
    for (int col = 1; col <= kScreenCols; ++col) {
        out += std::to_string(row) + "," + std::to_string(col) + " ";
    }
    return out;
}

TEST_F(TextScreenTest, ScrollingARegionMarksOnlyTheCellsThatChanged) {
    screen.write(2, 5, Cell{'X', 0x07});
    screen.write(3, 5, Cell{'Y', 0x1E});
    screen.fillRows(4, 4, Cell{'Y', 0x07});
    screen.write(4, 5, Cell{'Y', 0x1E});
    screen.write(5, 5, Cell{'Z', 0x07});
    (void)screen.takeChanges(changes);

    screen.scrollUp(2, 4, Cell{'Y', 0x07});

    // Row 2 takes row 3 (one cell differs), row 3 takes row 4 (all but column 5 differ), and
    // row 4 is filled (only column 5 differs: its colour). Rows 1 and 5 stay as they were.
    std::string expected = "2,5 " + wholeRow(3) + "4,5 ";
    expected.erase(expected.find("3,5 "), 4);
    EXPECT_EQ(marked(), expected);
    EXPECT_EQ(screen.read(2, 5), (Cell{'Y', 0x1E}));
    EXPECT_EQ(screen.read(3, 5), (Cell{'Y', 0x1E}));
    EXPECT_EQ(screen.read(3, 1), (Cell{'Y', 0x07}));
    EXPECT_EQ(screen.read(4, 5), (Cell{'Y', 0x07}));
    EXPECT_EQ(screen.read(5, 5), (Cell{'Z', 0x07}));
    EXPECT_EQ(screen.cells()[(3 - 1) * kScreenCols + 5 - 1], (Cell{'Y', 0x1E}));
}

TEST_F(TextScreenTest, RowsBeyondTheScreenAreLeftOut) {
    screen.write(kScreenRows, 1, Cell{'B', 0x07});
    (void)screen.takeChanges(changes);

    // Nothing to do: an empty range, rows off the screen, and a fill with what is there.
    screen.scrollUp(5, 4, Cell{' ', 0x07});
    screen.scrollUp(kScreenRows + 1, kScreenRows + 5, Cell{' ', 0x07});
    screen.fillRows(kScreenRows + 1, kScreenRows + 3, Cell{' ', 0x07});
    screen.fillRows(-1, 0, Cell{' ', 0x07});
    screen.fillRows(2, 3, kDot);
    EXPECT_EQ(marked(), "");

    // A range reaching past both edges scrolls the whole screen.
    screen.scrollUp(-2, kScreenRows + 9, Cell{' ', 0x07});
    EXPECT_EQ(marked(), std::to_string(kScreenRows - 1) + ",1 " + wholeRow(kScreenRows));
    EXPECT_EQ(screen.read(kScreenRows - 1, 1), (Cell{'B', 0x07}));
    EXPECT_EQ(screen.read(kScreenRows, 1), (Cell{' ', 0x07}));
}

}  // namespace
}  // namespace zem::host
