// The star field: its passes over the screen buffer and its erasing.
#include "console/twinkle.h"

#include "console/text_output.h"

namespace zem::console {

// Rows 1-23 across all 80 columns, except the banner box. For example, (10, 20) is in the box and
// returns false, while (10, 19) returns true.
bool inStarField(int row, int col) {
    if (row < 1 || row > kStarFieldLastRow || col < 1 || col > host::kScreenCols) return false;
    const bool inBox =
        row >= kBannerTop && row <= kBannerBottom && col >= kBannerLeft && col <= kBannerRight;
    return !inBox;
}

// The start offset steps by 89 % 7 = 5 bytes each pass: 0, 5, …, 85, then 90, which is past 89 and
// goes back to 0. That makes 18 passes. Ticks that arrive meanwhile find the mutex held and skip.
void Twinkle::fill() {
    std::lock_guard lock(mutex_);
    do {
        passLocked();
    } while (startOffset_ != 0);
}

// try_to_lock keeps the timer thread from ever blocking here. Any pass, fill or erase already
// holding the mutex makes this tick do nothing.
void Twinkle::tick() {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    passLocked();
}

// Takes the mutex with a blocking lock, so it waits for a pass already running before blanking.
void Twinkle::erase() {
    std::lock_guard lock(mutex_);
    const host::Cell blank{' ', attributeFor(kLightGrey, kBlack)};
    screen_.locked([&](host::TextScreen& screen) {
        for (int row = 1; row <= kStarFieldLastRow; ++row) {
            for (int col = 1; col <= host::kScreenCols; ++col) {
                if (inStarField(row, col)) screen.write(row, col, blank);
            }
        }
    });
}

// Offsets count bytes, and offset / 2 is the cell, so an odd offset lands on the same cell as the
// even one before it. For example, 89 gives cell 44, which is (1, 45), and 178 gives (2, 10).
// Colour and character move on only for cells actually written.
void Twinkle::passLocked() {
    for (int offset = startOffset_; offset <= kStarFieldLastOffset; offset += kStarStrideBytes) {
        const int cell = offset / 2;
        const int row = cell / host::kScreenCols + 1;
        const int col = cell % host::kScreenCols + 1;
        if (!inStarField(row, col)) continue;
        screen_.write(row, col,
                      host::Cell{kStarCharacters[characterIndex_], attributeFor(colour_, kBlack)});
        colour_ = (colour_ + 1) % 16;
        characterIndex_ = (characterIndex_ + 1) % static_cast<int>(kStarCharacters.size());
    }
    startOffset_ += kStarStartStepBytes;
    if (startOffset_ > kStarStrideBytes) startOffset_ = 0;
}

}  // namespace zem::console
