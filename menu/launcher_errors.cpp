// The launcher's style of the error trap: its messages stand on row 22, and its program-error
// notice is printed as plain lines at the cursor.
#include "menu/launcher_errors.h"

#include <string_view>

#include "console/text_output.h"
#include "menu/launcher_screens.h"

namespace zem::menu {
namespace {

using namespace console;

constexpr int kMessageRow = 22;

// Only the disk-full message stands further right.
constexpr int diskMessageColumn(int number) {
    return number == kErrorDiskFull ? 8 : 5;
}

void line(std::string_view text) {
    print(text);
    endLine();
}

void showProgramError() {
    line("");
    line("      [[[[[[ PROGRAM ERROR ]]]]]]");
    line("");
    line("An error not anticipated by the programmers");
    line("has occured.  Please notify Quorvane.");
    launcherPressAnyKey();
    showLauncherStatusLine(false);
}

constexpr ErrorTrapStyle kStyle{.messageRow = kMessageRow,
                                .messageColumn = diskMessageColumn,
                                .warbleAfterMessage = false,
                                .pressKey = launcherPressAnyKey,
                                .showProgramError = showProgramError};

}  // namespace

void runTrapped(const std::function<void()>& operation) {
    console::runTrapped(kStyle, operation);
}

}  // namespace zem::menu
