// The launcher's screens are positioned text on the 80 x 25 screen; no screen library is used.
// Box lines are written as UTF-8 in the source and shown as code page 437.
#include "menu/launcher_screens.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>

#include "console/host/host.h"
#include "console/keyboard_ops.h"
#include "console/text_output.h"
#include "console/tones.h"
#include "console/twink0.h"

namespace zem::menu {
namespace {

using namespace console;

// The 26-character header starting at column 27 spans columns 27-52, which centres it on the
// 80-column screen: (80 - 26) / 2 = 27.
constexpr int kHeaderCol = 27;
constexpr std::size_t kHeaderWidth = 26;
constexpr int kClockRow = 25;
constexpr int kClockCol = 7;
constexpr int kPromptRow = 23;
constexpr int kPromptCol = 26;

constexpr std::array<std::string_view, 3> kHeaderLines = {
    "  ZEM ANALYSIS UTILITIES  ",
    " Heating & Cooling Loads  ",
    "      ZEM Main Menu       ",
};
// showLauncherHeader prints these lines unpadded, so each must be exactly kHeaderWidth characters
// to overwrite the same 26 cells.
static_assert(kHeaderLines[0].size() == kHeaderWidth && kHeaderLines[1].size() == kHeaderWidth &&
              kHeaderLines[2].size() == kHeaderWidth);

// Characters of a UTF-8 text (each box character is one cell).
constexpr std::size_t cellCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) {
        // UTF-8 continuation bytes (top bits 10) are not counted, so a three-byte box character
        // counts as one cell.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// A fixed screen text with its 1-based row and column, kept as UTF-8 until it is printed.
struct Placed {
    int row;
    int col;
    std::string_view utf8;
};

void printPlaced(const Placed& placed) {
    // cp437 turns the UTF-8 text into one byte per cell before printing.
    printAt(placed.row, placed.col, cp437(placed.utf8));
}

// Credits: two small double-line boxes, the machine line, the author box.
constexpr std::array kCreditBoxes = {
    Placed{2, 30, " ╔════════════════╗ "},
    Placed{3, 30, " ║  ZEM UTILITIES ║ "},
    Placed{4, 30, " ╚════════════════╝ "},
    Placed{5, 30, " ╔════════════════╗ "},
    Placed{6, 30, " ║  ZEM ANALYSIS  ║ "},
    Placed{7, 30, " ║ Load Estimator ║ "},
    Placed{8, 30, " ╚════════════════╝ "},
    Placed{9, 18, " ┌──────────────────────────────────────────┐ "},
    Placed{10, 18, " │ For the IBM PC & PC COMPATABLE Computers │ "},
    Placed{11, 18, " └──────────────────────────────────────────┘ "},
    Placed{12, 30, " ╔═════════════════╗ "},
    Placed{13, 30, " ║   Written  by   ║ "},
    Placed{14, 30, " ║ Quorvane  Staff ║ "},
    Placed{15, 30, " ╚═════════════════╝ "},
};
// These checks keep each box the same width as its neighbours, counted in cells rather than bytes.
// For example, the top boxes are 20 cells from column 30 and so cover columns 30-49.
static_assert(cellCount(kCreditBoxes[1].utf8) == 20 && cellCount(kCreditBoxes[6].utf8) == 20);
static_assert(cellCount(kCreditBoxes[8].utf8) == 46);
static_assert(cellCount(kCreditBoxes[10].utf8) == 21 && cellCount(kCreditBoxes[11].utf8) == 21 &&
              cellCount(kCreditBoxes[12].utf8) == 21 && cellCount(kCreditBoxes[13].utf8) == 21);

constexpr std::array kDistributor = {
    Placed{19, 25, "Quorvane Building Software"},
    Placed{20, 29, "1420 Larkmoor Avenue, Suite 6"},
    Placed{21, 29, "Dunmere Falls, OH 43999"},
};

// A double-line box of the given width at a column, with one blank either side of the frame
// and the texts centred inside.
template <std::size_t N>
void drawDoubleBox(int topRow, int col, std::size_t width,
                   const std::array<std::string_view, N>& lines) {
    // Inner width is the box width less the two outer blanks and the two frame characters. For the
    // liability box, 57 - 4 = 53.
    const std::size_t inner = width - 4;
    const auto rule = [&](const char* left, const char* right) {
        std::string text = " " + cp437(left);
        // The horizontal rule is appended as the code page byte directly, so it needs no
        // conversion.
        text.append(inner, static_cast<char>(0xCD));  // ═
        return text + cp437(right) + " ";
    };
    printAt(topRow, col, rule("╔", "╗"));
    int row = topRow + 1;
    for (std::string_view line : lines) {
        // Each line is centred in the inner width, with any odd cell going to the right. For
        // example, a 49-character line in 53 cells gets 2 blanks on the left and 2 on the right.
        // fitsInside keeps inner - line.size() from wrapping.
        const std::size_t left = (inner - line.size()) / 2;
        std::string text = " " + cp437("║") + std::string(left, ' ') + std::string(line);
        text.append(inner - left - line.size(), ' ');
        printAt(row++, col, text + cp437("║") + " ");
    }
    printAt(row, col, rule("╚", "╝"));
}

constexpr std::size_t kLiabilityBoxWidth = 57;
constexpr std::array<std::string_view, 5> kLiabilityLines = {
    "Quorvane, its agents, and any persons or agencies",
    "associated with it assume no responsibility for",
    "any loss incurred through the use of this software",
    "or of the data and results that it produces.",
    "The program is used entirely at the user's risk.",
};
constexpr std::size_t kAccuracyBoxWidth = 56;
constexpr std::array<std::string_view, 3> kAccuracyLines = {
    "All data in this package are approximations only.",
    "Quorvane claims no responsibility for the accuracy",
    "of any figure, factor or table it contains.",
};
// This is checked at compile time for both disclaimer boxes, so drawDoubleBox's padding arithmetic
// is never fed a line wider than the inside of its box.
constexpr bool fitsInside(std::span<const std::string_view> lines, std::size_t width) {
    for (std::string_view line : lines) {
        if (line.size() > width - 4) return false;
    }
    return true;
}
static_assert(fitsInside(kLiabilityLines, kLiabilityBoxWidth));
static_assert(fitsInside(kAccuracyLines, kAccuracyBoxWidth));

constexpr std::array<std::string_view, 5> kMenuLines = {
    " ╔════════════════════════════════════╗ ", " ║   B oot the main ZEM program       ║ ",
    " ║   D uplicate ZEM program modules   ║ ", " ║   E xit this program to DOS        ║ ",
    " ╚════════════════════════════════════╝ ",
};
constexpr int kMenuTopRow = 5;
constexpr int kMenuCol = 20;

// The static_assert keeps the heading at the 44 characters it occupies from column 2.
constexpr std::string_view kDedicationHeading = "     For everyone who ever sized a furnace  ";
static_assert(kDedicationHeading.size() == 44);
constexpr std::array<std::string_view, 3> kDedicationLines = {
    "To the installers who worked it out by hand on cold mornings,",
    "with a pencil, a tape measure and a good deal of patience:",
    "this one is for you.",
};

}  // namespace

void showLauncherHeader() {
    for (int i = 0; i < 3; ++i) printAt(i + 1, kHeaderCol, kHeaderLines[i]);
}

void showLauncherStatusLine(bool clockOn) {
    setColours(kBlack, kWhite);
    const host::CalendarDate today = host::current().clock().today();
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month, today.day, today.year);
    std::string line(22, ' ');
    line += "ZEM Analysis Utilities ver. 2.0.0sw";
    // The line is padded to 62 characters so the date, as MM-DD-YYYY, starts at column 63. The 22
    // leading blanks and the 35-character title give 57 characters before this padding, so the
    // size stays at or below 62.
    line.append(62 - line.size(), ' ');
    line += date;
    line.append(host::kScreenCols - line.size(), ' ');
    // Exactly 80 characters: the cursor stops after column 80 and the screen does not scroll.
    printAt(kStatusRow, 1, line);
    // The colours are reset so later output does not inherit the status line colours. The clock
    // gets its own attribute instead.
    setColours(kLightGrey, kBlack);
    if (clockOn) {
        // The clock is drawn at column 7 of row 25, inside the 22 leading blanks of the status
        // line.
        statusClockOn(kClockRow, kClockCol, attributeFor(kBlack, kLightGrey));
    } else {
        statusClockOff();
    }
}

// The key's value is discarded, so any key continues.
void launcherPressAnyKey() {
    locate(kPromptRow, kPromptCol);
    showCursor(false);
    print(" Press any key to continue... ");
    (void)waitKey();
}

void twoToneBeep() {
    playTones({{100}, {200}});
}

void warbleBeep() {
    for (int i = 0; i < 3; ++i) playTones({{500}, {300}});
}

void showCredits() {
    setColours(kWhite, kBlue);
    for (const Placed& placed : kCreditBoxes) printPlaced(placed);
    setColours(kCyan, kDarkGrey);
    printAt(17, 32, " Distributed by: ");
    setColours(kLightGrey, kDarkGrey);
    for (const Placed& placed : kDistributor) printPlaced(placed);

    setColours(kLightGrey, kDarkGrey);
    locate(kPromptRow, kPromptCol);
    showCursor(false);
    print(" Press any key to continue....");
    // The beep sounds after the prompt is on screen, just before the wait.
    twoToneBeep();
    (void)waitKey();
}

void showDisclaimer() {
    setColours(kRed, kDarkGrey);
    clearTextArea();
    twoToneBeep();
    setColours(kWhite, kBlue);
    // The first box takes rows 4-10 (frame plus five lines) and the second takes rows 15-19 (frame
    // plus three lines), both from column 12.
    drawDoubleBox(4, 12, kLiabilityBoxWidth, kLiabilityLines);
    drawDoubleBox(15, 12, kAccuracyBoxWidth, kAccuracyLines);
}

void showMainMenu() {
    setColours(kWhite, kBlue);
    clearTextArea();
    showLauncherHeader();
    // The menu frame fills rows 5-9 from column 20.
    for (int i = 0; i < static_cast<int>(kMenuLines.size()); ++i) {
        printAt(kMenuTopRow + i, kMenuCol, cp437(kMenuLines[i]));
    }
    setColours(kWhite + kBlinking, kBlue);
    // On each option row, columns 24 and 26 are the blanks around the key letter at column 25.
    // Overprinting them in blinking white turns, for example, "B" into "[B]" with only the
    // brackets blinking.
    for (int row = 6; row <= 8; ++row) {
        printAt(row, 24, "[");
        printAt(row, 26, "]");
    }
    setColours(kWhite, kBlue);
    locate(20, 29);
    showCursor(false);
    print(" Make your selection.... ");
}

void showLauncherDedication() {
    clearTextArea();
    printAt(2, 18, kDedicationHeading);
    // The three dedication lines go on rows 12, 14 and 16.
    for (int i = 0; i < 3; ++i) printAt(12 + 2 * i, 17, kDedicationLines[i]);
    launcherPressAnyKey();
}

}  // namespace zem::menu
