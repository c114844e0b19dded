// The curses side of the display: colour pairs for every PC attribute and cell drawing.
#include "console/host/terminal/curses_display.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "console/host/cp437.h"
#include "console/host/terminal/curses_wide.h"
#include "console/host/terminal/palette.h"

namespace zem::host {
namespace {

constexpr int kPcColours = 16;
constexpr int kPcBackgrounds = 8;
constexpr int kDirectColours = 0x1000000;
constexpr std::uint8_t kBlinkBit = 0x80;

int foregroundOf(std::uint8_t attribute) {
    return attribute & 0x0F;
}
int backgroundOf(std::uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}

// With 16 colours or more every (foreground, background) has its own pair, 1-128.
int fullPairOf(int foreground, int background) {
    return 1 + background * kPcColours + foreground;
}

// With 8 colours a terminal may offer only 64 pairs, 0-63, pair 0 being the terminal's default
// colours. Light grey on black is made that default and takes pair 0; the numbering is chosen
// so that no other pair lands there.
int eightPairOf(int foreground, int background) {
    return background * 8 + (ansiColourOf(foreground & 7) ^ COLOR_WHITE);
}

int directColourOf(int pcColour) {
    const Rgb rgb = kVgaPalette[pcColour];
    return (rgb.red << 16) | (rgb.green << 8) | rgb.blue;
}

}  // namespace

std::string enlargeNotice(int rows, int cols) {
    std::string text = "Please enlarge the terminal to at least 80 x 25. It is now " +
                       std::to_string(cols) + " x " + std::to_string(rows) + ".";
    if (cols <= 0) return text;
    // Word-wrap to the width, so that nothing is cut off.
    std::string out;
    std::size_t lineStart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t wordEnd = text.find(' ', pos);
        if (wordEnd == std::string::npos) wordEnd = text.size();
        const std::size_t lineLength = out.size() - lineStart;
        const std::size_t wordLength = wordEnd - pos;
        if (lineLength > 0 && lineLength + 1 + wordLength > static_cast<std::size_t>(cols)) {
            out += '\n';
            lineStart = out.size();
        } else if (lineLength > 0) {
            out += ' ';
        }
        out.append(text, pos, wordLength);
        pos = wordEnd + 1;
    }
    return out;
}

void CursesDisplay::start() {
    if (!has_colors() || start_color() == ERR) {
        mode_ = ColourMode::kNone;
        return;
    }
    if (COLORS >= kDirectColours && COLOR_PAIRS > kPcColours * kPcBackgrounds) {
        mode_ = ColourMode::kDirect;
    } else if (COLORS >= 256 && COLOR_PAIRS > kPcColours * kPcBackgrounds) {
        mode_ = ColourMode::kPalette256;
    } else if (COLORS >= kPcColours && COLOR_PAIRS > kPcColours * kPcBackgrounds) {
        mode_ = ColourMode::kSixteen;
    } else {
        mode_ = ColourMode::kEight;
    }
    setUpPairs();
}

void CursesDisplay::setUpPairs() {
    if (mode_ == ColourMode::kEight) {
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        for (int background = 0; background < kPcBackgrounds; ++background) {
            for (int foreground = 0; foreground < 8; ++foreground) {
                const int pair = eightPairOf(foreground, background);
                if (pair != 0 && pair < COLOR_PAIRS) {
                    init_pair(static_cast<short>(pair),
                              static_cast<short>(ansiColourOf(foreground)),
                              static_cast<short>(ansiColourOf(background)));
                }
            }
        }
        return;
    }
    // Pair 0 as the terminal's own colours: what curses sends to reset after each update is
    // then short, and a window larger than the screen keeps the user's background.
    use_default_colors();
    for (int background = 0; background < kPcBackgrounds; ++background) {
        for (int foreground = 0; foreground < kPcColours; ++foreground) {
            const int pair = fullPairOf(foreground, background);
            switch (mode_) {
                case ColourMode::kDirect:
                    init_extended_pair(pair, directColourOf(foreground),
                                       directColourOf(background));
                    break;
                case ColourMode::kPalette256:
                    init_extended_pair(pair, xtermIndexOf(foreground), xtermIndexOf(background));
                    break;
                default:
                    init_extended_pair(pair, ansiColourOf(foreground), ansiColourOf(background));
                    break;
            }
        }
    }
}

bool CursesDisplay::resize(int rows, int cols) {
    // resize_term rather than resizeterm: the latter also queues a KEY_RESIZE "key".
    resize_term(rows, cols);
    fits_ = rows >= kScreenRows && cols >= kScreenCols;
    wbkgdset(stdscr, ' ');
    werase(stdscr);
    clearok(curscr, TRUE);
    if (!fits_) {
        if (!noticeHeld_) showNotice(rows, cols);
        cursorShown_ = 0;
        curs_set(0);
        wnoutrefresh(stdscr);
        doupdate();
    }
    return fits_;
}

void CursesDisplay::showNotice(int rows, int cols) const {
    const std::string notice = enlargeNotice(rows, cols);
    int pair = 0;  // light grey on black in every mode
    if (mode_ != ColourMode::kNone && mode_ != ColourMode::kEight) pair = fullPairOf(7, 0);
    wattr_set(stdscr, A_NORMAL, static_cast<short>(pair), nullptr);
    int row = 0;
    std::size_t start = 0;
    while (start <= notice.size() && row < rows) {
        std::size_t end = notice.find('\n', start);
        if (end == std::string::npos) end = notice.size();
        mvwaddnstr(stdscr, row++, 0, notice.c_str() + start, static_cast<int>(end - start));
        start = end + 1;
    }
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

void CursesDisplay::drawCell(int row, int col, Cell cell) const {
    const int foreground = foregroundOf(cell.attribute);
    const int background = backgroundOf(cell.attribute);
    attr_t attributes = (cell.attribute & kBlinkBit) != 0 ? A_BLINK : A_NORMAL;
    int pair = 0;
    switch (mode_) {
        case ColourMode::kNone:
            if (foreground >= 8) attributes |= A_BOLD;
            if (background != 0) attributes |= A_REVERSE;
            break;
        case ColourMode::kEight:
            if (foreground >= 8) attributes |= A_BOLD;
            pair = eightPairOf(foreground, background);
            break;
        default:
            pair = fullPairOf(foreground, background);
            break;
    }
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(cp437ToUnicode(cell.character)),
                                         L'\0'};
    cchar_t glyph{};
    setcchar(&glyph, text.data(), attributes, 0, &pair);
    // With scrolling off, adding the bottom-right cell keeps the cell; curses only reports that
    // the cursor could not move on.
    mvwadd_wch(stdscr, row - 1, col - 1, &glyph);
}

void CursesDisplay::draw(const ScreenChanges& changes) {
    if (!fits_) return;
    for (int i = 0; i < kScreenCells; ++i) {
        if (changes.dirty.test(i)) {
            drawCell(i / kScreenCols + 1, i % kScreenCols + 1, changes.cells[i]);
        }
    }
    const int wantShown = changes.cursor.visible ? 1 : 0;
    if (wantShown != cursorShown_) {
        curs_set(wantShown);
        cursorShown_ = wantShown;
    }
    const int row = std::clamp(changes.cursor.row, 1, kScreenRows);
    const int col = std::clamp(changes.cursor.col, 1, kScreenCols);
    wmove(stdscr, row - 1, col - 1);
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace zem::host
