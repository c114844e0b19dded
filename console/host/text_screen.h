// The 80 x 25 text screen as video memory: cells of (code page 437 character, attribute),
// a cursor, and dirty marks for the display. Written by the program and the timer tick alike.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace zem::host {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenCols;

// Attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7.
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;
    constexpr bool operator==(const Cell&) const = default;
};

struct CursorState {
    int row = 1;  // 1-based
    int col = 1;  // 1-based
    bool visible = true;
    constexpr bool operator==(const CursorState&) const = default;
};

// What the display needs to bring the terminal up to date.
struct ScreenChanges {
    std::array<Cell, kScreenCells> cells{};
    std::bitset<kScreenCells> dirty;
    CursorState cursor;
};

class TextScreen {
public:
    TextScreen();

    // Rows and columns are 1-based; writes outside the screen are dropped.
    void write(int row, int col, Cell cell);
    [[nodiscard]] Cell read(int row, int col) const;
    // Every cell at one moment, row by row: a copy taken under one lock.
    [[nodiscard]] std::array<Cell, kScreenCells> cells() const;
    // Fills rows firstRow..lastRow (inclusive) with one cell.
    void fillRows(int firstRow, int lastRow, Cell cell);
    // Moves rows firstRow+1..lastRow up by one and fills lastRow with the given cell.
    void scrollUp(int firstRow, int lastRow, Cell fill);

    void setCursor(int row, int col);
    void setCursorVisible(bool visible);
    [[nodiscard]] CursorState cursor() const;

    // Runs f with the screen locked so that a group of writes is seen whole.
    void locked(const std::function<void(TextScreen&)>& f);

    // Text of one row as code page 437 bytes (80 characters), and its attributes.
    [[nodiscard]] std::string rowText(int row) const;
    [[nodiscard]] std::string text(int row, int col, int length) const;

    // Display side: copy the cells and the dirty marks, then clear the marks.
    // Returns false when nothing changed since the last call.
    bool takeChanges(ScreenChanges& out);
    void markAllDirty();
    // Called when the screen goes from clean to changed, with the screen locked: it must
    // only wake the display (never touch the screen) and must not block.
    void setChangeListener(std::function<void()> listener);

private:
    // Sets one cell, with the lock held, and marks it when it changes.
    void setLocked(int index, Cell cell);
    void markChangedLocked();

    mutable std::recursive_mutex mutex_;
    std::array<Cell, kScreenCells> cells_{};
    std::bitset<kScreenCells> dirty_;
    CursorState cursor_;
    bool changed_ = false;
    std::function<void()> listener_;
};

}  // namespace zem::host
