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
    // Every cell starts marked, so the first copy the display takes after any change repaints the
    // whole screen, although nothing counts as changed until then.
    dirty_.set();
}

void TextScreen::markChangedLocked() {
    // The listener fires only on the step from clean to changed, so it wakes the display once per
    // takeChanges round however many writes follow.
    if (!changed_) {
        changed_ = true;
        if (listener_) listener_();
    }
}

void TextScreen::setLocked(int index, Cell cell) {
    // Writing a cell's current value marks nothing and wakes nobody.
    if (cells_[index] == cell) return;
    cells_[index] = cell;
    dirty_.set(index);
    markChangedLocked();
}

void TextScreen::write(int row, int col, Cell cell) {
    if (!onScreen(row, col)) return;
    std::lock_guard lock(mutex_);
    setLocked(indexOf(row, col), cell);
}

Cell TextScreen::read(int row, int col) const {
    if (!onScreen(row, col)) return Cell{};
    std::lock_guard lock(mutex_);
    return cells_[indexOf(row, col)];
}

std::array<Cell, kScreenCells> TextScreen::cells() const {
    std::lock_guard lock(mutex_);
    return cells_;
}

// Whole rows are worked on as runs of cells in video memory, under one lock.
void TextScreen::fillRows(int firstRow, int lastRow, Cell cell) {
    std::lock_guard lock(mutex_);
    // Rows are clamped to the screen: fillRows(0, 30, c) fills rows 1..25, and a range wholly off
    // the screen does nothing.
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, kScreenRows);
    if (lastRow < firstRow) return;
    for (int i = indexOf(firstRow, 1); i <= indexOf(lastRow, kScreenCols); ++i) setLocked(i, cell);
}

void TextScreen::scrollUp(int firstRow, int lastRow, Cell fill) {
    std::lock_guard lock(mutex_);
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, kScreenRows);
    if (lastRow < firstRow) return;
    // Cells are copied in ascending order, so each source one row below is read before it is
    // overwritten: scrollUp(3, 5, f) moves rows 4 and 5 to 3 and 4, then fills row 5. With
    // firstRow equal to lastRow only the fill happens.
    for (int i = indexOf(firstRow, 1); i < indexOf(lastRow, 1); ++i) {
        setLocked(i, cells_[i + kScreenCols]);
    }
    // The mutex is recursive, so this nested lock on the same thread does not deadlock.
    fillRows(lastRow, lastRow, fill);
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

// Because the mutex is recursive, f may call write and the other locking methods on the screen.
void TextScreen::locked(const std::function<void(TextScreen&)>& f) {
    std::lock_guard lock(mutex_);
    f(*this);
}

std::string TextScreen::rowText(int row) const {
    return text(row, 1, kScreenCols);
}

std::string TextScreen::text(int row, int col, int length) const {
    // The outer lock keeps the whole run from one moment, while read locks again inside it.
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
    // Clearing both marks lets the next change wake the listener again.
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
