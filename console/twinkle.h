// The star field around the opening banner: stars of changing colours written into the cells
// around the box, one sweep of the screen buffer per timer tick.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "console/host/text_screen.h"

namespace zem::console {

// The field is rows 1-23 without the banner box (rows 10-16, columns 20-60).
inline constexpr int kStarFieldLastRow = 23;
inline constexpr int kBannerTop = 10;
inline constexpr int kBannerBottom = 16;
inline constexpr int kBannerLeft = 20;
inline constexpr int kBannerRight = 60;

// A pass steps through the screen buffer (two bytes a cell, row by row) in strides of this many
// bytes, up to the byte offset of the field's bottom-right cell.
inline constexpr int kStarStrideBytes = 89;
inline constexpr int kStarFieldLastOffset = ((kStarFieldLastRow - 1) * 80 + 80 - 1) * 2;
// Each pass starts this many bytes further on, wrapping to 0 past the stride.
inline constexpr int kStarStartStepBytes = kStarStrideBytes % 7 == 0 ? 1 : kStarStrideBytes % 7;

// What a pass draws, in turn; mostly blanks, so that stars come and go.
inline constexpr std::array<std::uint8_t, 21> kStarCharacters = {
    249, 32, 32, 32, 250, 32, 32, 32, 43, 32, 32, 32, 7, 32, 32, 32, 32, 46, 32, 32, 32};

[[nodiscard]] bool inStarField(int row, int col);

// A running star field. Its passes come from the timer tick, except the ones that fill the
// field when it starts.
class Twinkle {
public:
    explicit Twinkle(host::TextScreen& screen) : screen_(screen) {}

    // Runs passes until the start offset comes round to 0, so that the field is full at once.
    void fill();
    // One pass, from a timer tick; a tick that finds a pass still running does nothing.
    void tick();
    // Blanks the whole field in light grey on black.
    void erase();

private:
    void passLocked();

    std::mutex mutex_;  // held for the length of a pass: the busy flag
    host::TextScreen& screen_;
    int startOffset_ = 0;     // bytes
    int characterIndex_ = 0;  // into kStarCharacters
    int colour_ = 0;          // foreground 0-15, on black
};

}  // namespace zem::console
