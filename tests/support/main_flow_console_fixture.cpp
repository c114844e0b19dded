// The main flow's console for tests.
#include "tests/support/main_flow_console_fixture.h"

#include <string>

#include "console/text_output.h"
#include "console/twink0.h"

namespace zem::test {

void MainFlowConsoleTest::SetUp() {
    console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
    // Sets the normal colours before clearing the text area.
    console::setColours(console::kLightGrey, console::kBlack);
    console::showStatusLine(true);
    console::clearTextArea();
}

bool MainFlowConsoleTest::clockRuns() {
    const std::string before = host.row(console::kStatusRow);
    // Compares the whole status row before and after the ticks, so any change on that row counts
    // as the clock moving.
    for (int i = 0; i < 40; ++i) host.waitForTick();
    return host.row(console::kStatusRow) != before;
}

}  // namespace zem::test
