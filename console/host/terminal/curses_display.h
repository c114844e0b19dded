// Drawing the text screen with curses: changed cells only, code page 437 as Unicode, the 16 PC
// colours in the best form the terminal offers, blink, and the cursor. A terminal smaller than
// 80 x 25 gets a notice instead. Used by the terminal thread only.
#pragma once

#include <string>

#include "console/host/text_screen.h"

namespace zem::host {

// How colours reach the terminal.
enum class ColourMode {
    kNone,        // no colours: bright as bold, a coloured background as reverse video
    kEight,       // 8 colours: bright foregrounds as bold
    kSixteen,     // the 16 ANSI colours
    kPalette256,  // the xterm-256 entries nearest to the VGA colours
    kDirect,      // the exact VGA colours
};

class CursesDisplay {
public:
    // Sets up colours on the curses screen that the caller has started.
    void start();
    [[nodiscard]] ColourMode colourMode() const { return mode_; }

    // The terminal now has this size (rows x columns). Returns true when the screen fits, and
    // the caller must then have every cell drawn again; otherwise shows the notice.
    bool resize(int rows, int cols);
    [[nodiscard]] bool fits() const { return fits_; }
    // While held, a terminal that is too small stays blank instead of showing the notice (the
    // terminal has been asked to grow and may yet do so). Takes effect at the next resize().
    void holdNotice(bool held) { noticeHeld_ = held; }

    // Draws the dirty cells and places the cursor, then brings the terminal up to date.
    void draw(const ScreenChanges& changes);

private:
    void setUpPairs();
    void drawCell(int row, int col, Cell cell) const;
    void showNotice(int rows, int cols) const;

    ColourMode mode_ = ColourMode::kNone;
    bool fits_ = true;
    bool noticeHeld_ = false;
    int cursorShown_ = -1;  // what curs_set last got
};

// The notice shown while the terminal is too small, word-wrapped to its width.
[[nodiscard]] std::string enlargeNotice(int rows, int cols);

}  // namespace zem::host
