// Title picture art: parsing, scaling and the picture file layouts.
#include "tools/ttlmaker/title_art.h"

#include <cstddef>

namespace zem::ttlmaker {
namespace {

constexpr int kPictureWidth = 640;  // pixels
// One bit per pixel, so 640 pixels give 80 bytes a row.
constexpr int kBytesPerRow = kPictureWidth / 8;
constexpr int kEgaRows = 350;
constexpr int kCgaRows = 200;
// Each CGA bank holds 100 rows of 80 bytes, which is 8000 bytes; the remaining 192 bytes stay zero
// as padding.
constexpr std::size_t kCgaBankBytes = 8192;
constexpr std::uint8_t kPictureMarker = 0xFD;
constexpr std::uint16_t kEgaSegment = 0xA000;
constexpr std::uint16_t kCgaSegment = 0xB800;

// Little-endian, low byte first: 0xB800 is written as 00 B8.
void putWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The marker, the segment the picture belongs in, offset 0 and the number of picture bytes.
std::vector<std::uint8_t> header(std::uint16_t segment, std::size_t pictureBytes) {
    // One marker byte plus three words gives the seven-byte header; both picture sizes, 28000 and
    // 16384, fit the 16-bit count.
    std::vector<std::uint8_t> out{kPictureMarker};
    putWord(out, segment);
    putWord(out, 0);
    putWord(out, static_cast<std::uint16_t>(pictureBytes));
    return out;
}

// One pixel row packed eight pixels a byte, leftmost pixel in the high bit.
void packRow(const BitImage& image, int y, std::uint8_t* out) {
    // Bits are only ORed in, so the caller must pass zeroed bytes; pixel x = 9 sets bit 0x40 of
    // byte 1.
    for (int x = 0; x < image.width; ++x) {
        if (image.at(x, y)) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
}

}  // namespace

bool parseArt(std::string_view text, BitImage& image, std::string& error) {
    // Reset so a reused image keeps no earlier rows or size.
    image = {};
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final line with no trailing newline is still processed.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // Accepts CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines and ';' lines are skipped but still counted, so error line numbers match the
        // file.
        if (line.empty() || line.front() == ';') continue;
        // The first picture row fixes the width that every later row must match.
        if (image.height == 0) image.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != image.width) {
            error = "line " + std::to_string(lineNumber) + ": " + std::to_string(line.size()) +
                    " pixels where the first row has " + std::to_string(image.width);
            return false;
        }
        for (const char c : line) {
            if (c != '#' && c != '.') {
                error = "line " + std::to_string(lineNumber) + ": '" + std::string(1, c) +
                        "' is neither '#' nor '.'";
                return false;
            }
            image.pixels.push_back(c == '#');
        }
        ++image.height;
    }
    // Text made only of blank or comment lines is rejected.
    if (image.height == 0) {
        error = "no picture rows";
        return false;
    }
    return true;
}

BitImage scaleTo(const BitImage& source, int width, int height) {
    BitImage out{width, height, {}};
    out.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Integer division picks the source row at or above; for a 100-row source scaled to 350, y
        // = 349 gives 349 * 100 / 350 = 99, the last row.
        const int sy = y * source.height / height;
        for (int x = 0; x < width; ++x)
            out.pixels.push_back(source.at(x * source.width / width, sy));
    }
    return out;
}

std::vector<std::uint8_t> egaPictureFile(const BitImage& source) {
    const BitImage image = scaleTo(source, kPictureWidth, kEgaRows);
    // Zero-filled because packRow only sets bits.
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kBytesPerRow) * kEgaRows, 0);
    for (int y = 0; y < kEgaRows; ++y) {
        packRow(image, y, &picture[static_cast<std::size_t>(y) * kBytesPerRow]);
    }
    std::vector<std::uint8_t> out = header(kEgaSegment, picture.size());
    out.insert(out.end(), picture.begin(), picture.end());
    return out;
}

std::vector<std::uint8_t> cgaPictureFile(const BitImage& source) {
    const BitImage image = scaleTo(source, kPictureWidth, kCgaRows);
    std::vector<std::uint8_t> picture(2 * kCgaBankBytes, 0);
    for (int y = 0; y < kCgaRows; ++y) {
        // Even rows go in the first bank and odd rows in the second; row 5 starts at 8192 + 2 * 80
        // = 8352.
        const std::size_t bank = static_cast<std::size_t>(y % 2) * kCgaBankBytes;
        packRow(image, y, &picture[bank + static_cast<std::size_t>(y / 2) * kBytesPerRow]);
    }
    std::vector<std::uint8_t> out = header(kCgaSegment, picture.size());
    out.insert(out.end(), picture.begin(), picture.end());
    return out;
}

}  // namespace zem::ttlmaker
