// The text screen model: video memory guarded by one lock, with dirty marks for the display.
#include "console/host/text_screen.h"

#include <algorithm>
#include <utility>

namespace zem::host {
namespace {
constexpr bool onScreen(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}
constexpr int indexOf(int row, int col) {
    return (row - 1) * kScreenCols + (col - 1);
}
}  // namespace

TextScreen::TextScreen() {
    dirty_.set();
}

void TextScreen::markChangedLocked() {
    if (!changed_) {
        changed_ = true;
        if (listener_) listener_();
    }
}

void TextScreen::write(int row, int col, Cell cell) {
    if (!onScreen(row, col)) return;
    std::lock_guard lock(mutex_);
    const int i = indexOf(row, col);
    if (cells_[i] == cell) return;
    cells_[i] = cell;
    dirty_.set(i);
    markChangedLocked();
}

Cell TextScreen::read(int row, int col) const {
    if (!onScreen(row, col)) return Cell{};
    std::lock_guard lock(mutex_);
    return cells_[indexOf(row, col)];
}

void TextScreen::fillRows(int firstRow, int lastRow, Cell cell) {
    std::lock_guard lock(mutex_);
    for (int row = std::max(firstRow, 1); row <= std::min(lastRow, kScreenRows); ++row) {
        for (int col = 1; col <= kScreenCols; ++col) write(row, col, cell);
    }
}

void TextScreen::scrollUp(int firstRow, int lastRow, Cell fill) {
    std::lock_guard lock(mutex_);
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, kScreenRows);
    for (int row = firstRow; row < lastRow; ++row) {
        for (int col = 1; col <= kScreenCols; ++col) write(row, col, read(row + 1, col));
    }
    if (lastRow >= firstRow) fillRows(lastRow, lastRow, fill);
}

void TextScreen::setCursor(int row, int col) {
    std::lock_guard lock(mutex_);
    if (cursor_.row == row && cursor_.col == col) return;
    cursor_.row = row;
    cursor_.col = col;
    markChangedLocked();
}

void TextScreen::setCursorVisible(bool visible) {
    std::lock_guard lock(mutex_);
    if (cursor_.visible == visible) return;
    cursor_.visible = visible;
    markChangedLocked();
}

CursorState TextScreen::cursor() const {
    std::lock_guard lock(mutex_);
    return cursor_;
}

void TextScreen::locked(const std::function<void(TextScreen&)>& f) {
    std::lock_guard lock(mutex_);
    f(*this);
}

std::string TextScreen::rowText(int row) const {
    return text(row, 1, kScreenCols);
}

std::string TextScreen::text(int row, int col, int length) const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (int c = col; c < col + length && c <= kScreenCols; ++c) {
        out.push_back(static_cast<char>(read(row, c).character));
    }
    return out;
}

bool TextScreen::takeChanges(ScreenChanges& out) {
    std::lock_guard lock(mutex_);
    if (!changed_) return false;
    out.cells = cells_;
    out.dirty = dirty_;
    out.cursor = cursor_;
    dirty_.reset();
    changed_ = false;
    return true;
}

void TextScreen::markAllDirty() {
    std::lock_guard lock(mutex_);
    dirty_.set();
    markChangedLocked();
}

void TextScreen::setChangeListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

}  // namespace zem::host
