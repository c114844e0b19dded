// The line editor: echo, Backspace, Enter, wrapping, the length limit, and the one-item form's
// "Redo from start".
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "console/host/test_host.h"
#include "console/text_output.h"

namespace zem::console {
namespace {

// Members are built in declaration order, so the HostScope is made after the TestHost it refers to
// and torn down before it, giving each test a fresh host that the console calls in the body reach.
class LineEditorTest : public ::testing::Test {
protected:
    host::TestHost host;
    host::HostScope scope{host};
};

TEST_F(LineEditorTest, EchoesInCurrentColoursAndBackspaceRubsOut) {
    // Yellow on blue is the PC attribute 0x1E, background 1 in the high nibble and yellow 14 in
    // the low one, which the echoed cells are expected to carry.
    setColours(kYellow, kBlue);
    locate(10, 5);
    // Keys are queued before the read starts, so readInputLine consumes them in order: the x is
    // echoed at column 7, then Backspace removes it from the line and blanks its cell.
    host.type("12x{Backspace}{Enter}");
    EXPECT_EQ(readInputLine(), "12");
    EXPECT_EQ(host.text(10, 5, 3), "12 ");
    EXPECT_EQ(host.cell(10, 6).attribute, 0x1E);
    EXPECT_EQ(host.cell(10, 7).attribute, 0x1E);  // the rubbed-out cell keeps the colours
    // Enter ends the read with the cursor at column 1 of the row below the one the read started
    // on.
    EXPECT_EQ(host.screen().cursor().row, 11);
    EXPECT_EQ(host.screen().cursor().col, 1);
}

TEST_F(LineEditorTest, BackspaceNeverGoesPastTheStartOfTheRead) {
    // printAt leaves the cursor after "AB"; the three Backspaces find nothing typed in this read,
    // so AB survives and C lands at column 3.
    printAt(5, 1, "AB");
    host.type("{Backspace}{Backspace}{Backspace}C{Enter}");
    EXPECT_EQ(readInputLine(), "C");
    EXPECT_EQ(host.text(5, 1, 3), "ABC");
}

TEST_F(LineEditorTest, ExtendedAndControlKeysAreIgnored) {
    locate(5, 1);
    // Function, cursor, Esc and Tab keys add nothing to the line and echo nothing, so the 2 lands
    // right after the 4.
    host.type("4{F1}{Left}{Esc}");
    host.type("{Tab}2{Enter}");
    EXPECT_EQ(readInputLine(), "42");
    EXPECT_EQ(host.text(5, 1, 3), "42 ");
}

TEST_F(LineEditorTest, WrapsPastColumn80AndRubsOutAcrossTheRowBreak) {
    // Starting at column 79, a and b fill columns 79 and 80 and c and d wrap to columns 1 and 2 of
    // row 4; the two Backspaces must blank those wrapped cells.
    locate(3, 79);
    host.type("abcd{Backspace}{Backspace}{Enter}");
    EXPECT_EQ(readInputLine(), "ab");
    EXPECT_EQ(host.text(3, 79, 2), "ab");
    EXPECT_EQ(host.text(4, 1, 2), "  ");
}

TEST_F(LineEditorTest, RubsOutTheRightCellsAfterTheEchoScrolled) {
    // The echo of the third character wraps below the last row of the work area and scrolls it up
    // one row, so "a" now sits on row 23; Backspace must follow that move and blank the cells
    // where b and c ended up.
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    locate(24, 79);
    host.type("abc{Backspace}{Backspace}{Enter}");
    EXPECT_EQ(readInputLine(), "a");
    EXPECT_EQ(host.text(23, 79, 2), "a ");
    EXPECT_EQ(host.text(24, 1, 1), " ");
}

// Characters past kMaxInputLength are dropped, so 300 typed x's give 255.
TEST_F(LineEditorTest, KeepsAtMost255Characters) {
    locate(1, 1);
    host.type(std::string(300, 'x') + "{Enter}");
    EXPECT_EQ(readInputLine(), std::string(kMaxInputLength, 'x'));
}

TEST_F(LineEditorTest, WholeLineKeepsCommasAndBlanks) {
    locate(21, 37);
    host.type(" 2/5/90, Tuesday {Enter}");
    EXPECT_EQ(readInputLine(), " 2/5/90, Tuesday ");
}

// A comma in the answer means more than one item: the editor prints "Redo from start" on the next
// row and reads again below it, returning only the second answer.
TEST_F(LineEditorTest, OneItemAsksAgainAfterAComma) {
    locate(17, 40);
    host.type("2,3{Enter}5{Enter}");
    EXPECT_EQ(readInputItem(), "5");
    EXPECT_EQ(host.text(17, 40, 3), "2,3");
    EXPECT_EQ(host.text(18, 1, 15), "Redo from start");
    EXPECT_EQ(host.text(19, 1, 1), "5");
}

// The single item comes back without its leading and trailing blanks.
TEST_F(LineEditorTest, OneItemLosesTheBlanksAroundIt) {
    locate(17, 40);
    host.type("  7 {Enter}");
    EXPECT_EQ(readInputItem(), "7");
}

}  // namespace
}  // namespace zem::console
