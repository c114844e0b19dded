// A fault the line-editor fuzzer found: in a scrolling region too small for the line, the start
// of the line scrolls away, and Backspace moved the cursor off the screen (columns 0, -1, ...)
// and rubbed out cells above the region. The editor now keeps to its region.
#include <gtest/gtest.h>

#include <string>

#include "console/host/test_host.h"
#include "console/line_editor.h"
#include "console/text_output.h"

namespace zem::console {
namespace {

TEST(LineEditorInASmallRegion, BackspaceStaysInTheRegionAfterTheLineScrolledAway) {
    host::TestHost host;
    const host::HostScope scope(host);
    printAt(1, 1, std::string(host::kScreenCols, '#'));  // above the region
    setScrollingRegion(2, 2);
    locate(2, 11);
    for (int i = 0; i < 200; ++i) host.press(host::charKey('q'));
    for (int i = 0; i < 200; ++i) host.press(host::keys::kBackspace);
    host.press(host::keys::kEnter);

    EXPECT_TRUE(readInputLine().empty());
    for (const host::ScreenSnapshot& wait : host.keyWaits) {
        ASSERT_GE(wait.cursor.col, 1);
        ASSERT_GE(wait.cursor.row, 2);
    }
    EXPECT_EQ(host.row(1), std::string(host::kScreenCols, '#'));
}

}  // namespace
}  // namespace zem::console
