// The graphics screen on a terminal: a one-bit picture drawn with braille or half-block
// characters, scaled to the terminal at the 4:3 shape of the PC screen, until the program goes
// back to text. Drawn by the terminal thread only; shown and ended from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "console/host/host.h"
#include "console/host/terminal/curses_display.h"

namespace zem::host {

// The characters a picture is drawn with: 2 x 4 braille dots or 1 x 2 half blocks a cell.
enum class PictureGlyphs { kBraille, kHalfBlocks };

// What the terminal can show: a terminal whose user works in UTF-8 shows pictures, in half
// blocks on the Linux console (whose font has no braille) and in braille elsewhere.
struct PictureSupport {
    bool pictures = false;
    PictureGlyphs glyphs = PictureGlyphs::kBraille;
};
[[nodiscard]] PictureSupport pictureSupportFor(bool userLocaleIsUtf8, const char* term);

// The adapters the survey finds: a VGA with a colour display where pictures can be shown, a
// monochrome adapter otherwise.
[[nodiscard]] AdapterReport adapterReportFor(const PictureSupport& support);

// The picture as rows x cols cells of UTF-8 text, each row exactly cols cells wide: the picture
// centred at the largest 4:3 size that fits (a cell taken as twice as tall as it is wide), a
// dot set where at least a third of the pixels it covers are set.
[[nodiscard]] std::vector<std::string> renderPicture(const MonoPicture& picture, int rows, int cols,
                                                     PictureGlyphs glyphs);

class PictureView {
public:
    explicit PictureView(PictureGlyphs glyphs) : glyphs_(glyphs) {}

    // Program side.
    void show(const MonoPicture& picture);
    void end();

    enum class Frame {
        kText,          // no picture: draw the text screen as usual
        kPicture,       // a picture is on the terminal: leave the text screen alone
        kPictureEnded,  // the picture has just gone: the whole text screen must be drawn again
    };
    // Terminal thread: draws the picture when it is new or the terminal has been cleared.
    Frame draw(int rows, int cols, ColourMode mode);
    // Terminal thread: the terminal has been cleared or resized.
    void invalidate();

private:
    void drawLocked(int rows, int cols, ColourMode mode);

    const PictureGlyphs glyphs_;
    std::mutex mutex_;
    std::optional<MonoPicture> picture_;
    bool dirty_ = false;     // the picture on the terminal is out of date
    bool onScreen_ = false;  // a picture is on the terminal
    int savedCursor_ = -1;   // cursor visibility before the picture, to put back after
    bool pairReady_ = false;
};

}  // namespace zem::host
