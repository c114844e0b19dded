// The screen library reader over a LibraryFile: header check, the directory walk with its
// buffer refills, the record and body reads, and drawing the decoded cells.
#include "console/slb_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace zem::slb {

// Any offset is accepted; one at or past the end only makes the next read return 0.
bool MemoryLibraryFile::seek(std::uint32_t offset) {
    position_ = offset;
    return true;
}

std::size_t MemoryLibraryFile::read(std::span<std::uint8_t> into) {
    if (position_ >= bytes_.size()) return 0;
    const std::size_t n = std::min(into.size(), bytes_.size() - position_);
    std::memcpy(into.data(), bytes_.data() + position_, n);
    position_ += n;
    return n;
}

// The reader closes first, so a failed open leaves no library open. The directory offset is the
// 32-bit little-endian word right after the 18-byte signature.
std::int16_t ScreenLibrary::open(std::unique_ptr<LibraryFile> file) {
    close();
    if (!file) return console::kLibraryNotOpen;
    std::array<std::uint8_t, kHeaderBytes> header{};
    if (!file->seek(0) || file->read(header) != kHeaderBytes ||
        std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0) {
        return console::kLibraryNotOpen;
    }
    directoryOffset_ = readLe32(&header[kSignature.size()]);
    file_ = std::move(file);
    return console::kLibraryOk;
}

std::int16_t ScreenLibrary::close() {
    file_.reset();
    return console::kLibraryOk;
}

// This returns how many unread bytes are buffered, refilling only when fewer than need remain. The
// unread tail moves to the front and up to kRefillBytes more are read after it, so a result below
// need means the file ran out.
std::size_t ScreenLibrary::available(std::size_t need) {
    std::size_t rest = bufferUsed_ - bufferPos_;
    if (rest < need) {
        std::memmove(buffer_.data(), buffer_.data() + bufferPos_, rest);
        bufferPos_ = 0;
        bufferUsed_ = rest;
        const std::size_t room = std::min(kRefillBytes, buffer_.size() - rest);
        bufferUsed_ += file_->read(std::span(buffer_).subspan(rest, room));
        rest = bufferUsed_;
    }
    return rest;
}

// Only the wanted name is uppercased and stored names are compared byte for byte, so a stored name
// holding lowercase letters never matches.
std::int16_t ScreenLibrary::find(std::string_view name, std::uint32_t& recordOffset) {
    if (!file_) return console::kLibraryNotOpen;
    std::string wanted(name);
    for (char& c : wanted) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (!file_->seek(directoryOffset_)) return console::kLibraryNameNotFound;
    bufferUsed_ = file_->read(buffer_);
    bufferPos_ = 0;

    // Each entry is a marker, a name-length byte, the name and a 4-byte record offset. On a
    // mismatch the offset is skipped and the next entry is read.
    for (;;) {
        const std::size_t lead = available(kEntryLeadBytes);
        // None left: the directory has ended. Some but too few, or no marker: it is damaged.
        if (lead < kEntryLeadBytes) return console::kLibraryNameNotFound;
        const std::uint8_t* entry = &buffer_[bufferPos_];
        if (readLe16(entry) != kEntryMarker) return console::kLibraryNameNotFound;
        const std::size_t nameBytes = entry[2];
        bufferPos_ += kEntryLeadBytes;
        if (available(nameBytes) < nameBytes) return console::kLibraryNameNotFound;
        const bool match = nameBytes == wanted.size() &&
                           std::memcmp(&buffer_[bufferPos_], wanted.data(), nameBytes) == 0;
        bufferPos_ += nameBytes;
        // The offset is made available before a match returns, so a matching entry cut off inside
        // its offset reports not found.
        if (available(4) < 4) return console::kLibraryNameNotFound;
        if (match) {
            recordOffset = readLe32(&buffer_[bufferPos_]);
            return console::kLibraryOk;
        }
        bufferPos_ += 4;
    }
}

// In the record lead, the length is at 0, the marker at 4 and the kind at 6. The body is read into
// buffer_, overwriting the directory bytes that find left there.
std::int16_t ScreenLibrary::load(std::uint32_t recordOffset, ScreenShape& shape) {
    if (!file_) return console::kLibraryNotOpen;
    std::array<std::uint8_t, kRecordLeadBytes> lead{};
    if (!file_->seek(recordOffset) || file_->read(lead) != kRecordLeadBytes ||
        readLe16(&lead[4]) != kRecordMarker) {
        return console::kLibraryBadRecord;
    }
    if (lead[6] != kTextScreenKind) return console::kLibraryWrongKind;
    const std::size_t length = readLe16(&lead[0]);
    // L counts the marker and the kind, so L = 403 leaves a 400-byte body. An L under 3 would
    // leave no room for even those.
    if (length < kRecordLengthOverhead) return console::kLibraryBadRecord;
    const std::size_t bodyBytes = length - kRecordLengthOverhead;
    if (bodyBytes > kMaxBodyBytes) return console::kLibraryBadBody;
    const auto body = std::span(buffer_).first(bodyBytes);
    if (file_->read(body) != bodyBytes) return console::kLibraryBodyTruncated;
    const auto decoded = decodeBody(body, cells_);
    if (!decoded) return console::kLibraryBadBody;
    shape = *decoded;
    return console::kLibraryOk;
}

std::int16_t ScreenLibrary::draw(int row, int col, std::string_view name,
                                 host::TextScreen& screen) {
    std::uint32_t recordOffset = 0;
    if (const auto found = find(name, recordOffset); found != console::kLibraryOk) return found;
    ScreenShape shape;
    if (const auto loaded = load(recordOffset, shape); loaded != console::kLibraryOk) {
        return loaded;
    }
    // A 0 argument takes the stored position, so draw(0, 10, ...) on a screen stored at (5, 1)
    // puts its top-left corner at (5, 10).
    const int top = row != 0 ? row : shape.row;
    const int left = col != 0 ? col : shape.col;
    screen.locked([&](host::TextScreen& s) {
        for (int r = 0; r < shape.height; ++r) {
            const int screenRow = top + r;
            // Rows and columns outside the console are skipped one by one, so a screen partly off
            // the console is clipped rather than refused.
            if (screenRow < 1 || screenRow > host::kScreenRows) continue;
            for (int c = 0; c < shape.width; ++c) {
                const int screenCol = left + c;
                if (screenCol < 1 || screenCol > host::kScreenCols) continue;
                // cells_ holds the screen row by row at its decoded width, two bytes per cell,
                // whatever position it is drawn at.
                const std::size_t i = 2 * (static_cast<std::size_t>(r) * shape.width + c);
                s.write(screenRow, screenCol, host::Cell{cells_[i], cells_[i + 1]});
            }
        }
    });
    return console::kLibraryOk;
}

}  // namespace zem::slb
