// The screen library reader: the open library's file, its directory offset, the 8000-byte buffer
// for the directory walk and the body, and the cell buffer the planes are decoded into.
// Finds a screen by name, loads and decodes its record, and draws it clipped to the console.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "console/host/text_screen.h"
#include "console/screen_library.h"
#include "console/slb_decoder.h"
#include "console/slb_format.h"

namespace zem::slb {

// A library file as the reader sees it: seek to an offset, read a block.
class LibraryFile {
public:
    virtual ~LibraryFile() = default;
    // Moves to a byte offset from the start of the file; false when the file cannot go there.
    // An offset at or past the end is allowed: reads there return nothing.
    virtual bool seek(std::uint32_t offset) = 0;
    // Reads up to into.size() bytes and returns how many it read: fewer at the end of the file,
    // none on a read failure.
    virtual std::size_t read(std::span<std::uint8_t> into) = 0;
};

// A library held in memory (tools, tests, fuzzing).
class MemoryLibraryFile : public LibraryFile {
public:
    explicit MemoryLibraryFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    bool seek(std::uint32_t offset) override;
    std::size_t read(std::span<std::uint8_t> into) override;

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Opens a library file by plain name (no directory part) in the current directory, read-only,
// on the host's file device. kLibraryOk with the file; kLibraryNotOpen when there is no regular
// file of that name; a positive DOS error code when the disk refuses it (4 too many open files,
// 5 access denied, 21 drive not ready, 31 any other failure).
std::int16_t openDiskLibraryFile(std::string_view name, std::unique_ptr<LibraryFile>& file);

class ScreenLibrary {
public:
    // Closes any open library, then takes the file and checks its header.
    std::int16_t open(std::unique_ptr<LibraryFile> file);
    std::int16_t close();
    [[nodiscard]] bool isOpen() const { return file_ != nullptr; }

    // Walks the directory from its start for the name (letters a-z compared as A-Z); the first
    // matching entry gives the record offset. kLibraryNameNotFound also for a damaged directory.
    std::int16_t find(std::string_view name, std::uint32_t& recordOffset);
    // Reads the record at an offset and decodes its body into cells().
    std::int16_t load(std::uint32_t recordOffset, ScreenShape& shape);
    // The decoded cells of the last load: character and attribute side by side, row by row.
    [[nodiscard]] std::span<const std::uint8_t> cells() const { return cells_; }

    // find, load and write the cells into the screen at (row, col), 0 meaning the stored row or
    // column. Cells that fall outside the console are left out.
    std::int16_t draw(int row, int col, std::string_view name, host::TextScreen& screen);

private:
    // Makes at least `need` unread directory bytes available if the file has them, moving the
    // rest to the start of the buffer and reading up to kRefillBytes after it. Returns how many
    // unread bytes there are.
    std::size_t available(std::size_t need);

    std::unique_ptr<LibraryFile> file_;
    std::uint32_t directoryOffset_ = 0;
    std::array<std::uint8_t, kBufferBytes> buffer_{};
    std::size_t bufferUsed_ = 0;  // bytes of the buffer holding directory data
    std::size_t bufferPos_ = 0;   // next unread directory byte
    std::array<std::uint8_t, kCellBufferBytes> cells_{};
};

}  // namespace zem::slb
