// Title picture art: the readable source (rows of '#' and '.'), scaling it to a picture size,
// and the two picture file layouts with their seven-byte header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem::ttlmaker {

// A one-bit image, row by row; true is a white pixel.
struct BitImage {
    int width = 0;
    int height = 0;
    std::vector<bool> pixels;  // width * height, top row first

    [[nodiscard]] bool at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// Parses the art text. On failure returns false and says why in error.
[[nodiscard]] bool parseArt(std::string_view text, BitImage& image, std::string& error);

// The image scaled to width x height by taking, for each pixel, the source pixel it falls on.
[[nodiscard]] BitImage scaleTo(const BitImage& source, int width, int height);

// The EGA picture file: 640 x 350, 80 bytes a row, top to bottom.
[[nodiscard]] std::vector<std::uint8_t> egaPictureFile(const BitImage& source);
// The CGA picture file: 640 x 200 with even rows in the first 8 KB bank and odd rows in the
// second, each bank padded to 8192 bytes.
[[nodiscard]] std::vector<std::uint8_t> cgaPictureFile(const BitImage& source);

}  // namespace zem::ttlmaker
