// Decoding a screen body: the two planes (stored, 7-bit runs, escaped runs) into a buffer of
// cells, character and attribute side by side, with the optional colour map applied.
// Pure functions over bytes; nothing here reads or writes outside the spans it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "console/slb_format.h"

namespace zem::slb {

// Where a screen goes and how big it is, as stored in its body (row and column 1-based).
struct ScreenShape {
    int row = 1;
    int col = 1;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenShape&) const = default;
};

// Decodes the plane at the start of `input` into out[0], out[stride], ... : exactly `count`
// bytes. Returns how many input bytes the plane took (method, length and items), or nothing when
// the plane is malformed: it runs past the input, decodes to fewer or more than `count` bytes,
// holds a 7-bit run of count 0, or `out` is too small for `count` bytes at that stride.
[[nodiscard]] std::optional<std::size_t> decodePlane(std::span<const std::uint8_t> input,
                                                     std::span<std::uint8_t> out, std::size_t count,
                                                     std::size_t stride = 1);

// Decodes a whole body into `cells` (character at even, attribute at odd positions, row by row)
// and applies its colour map. Nothing for a malformed body: shorter than its fixed part, a width
// or height of 0 or larger than the console, or a malformed plane. Bytes after the second plane
// are ignored. Attributes outside 1-20 are left as stored when there is a colour map.
[[nodiscard]] std::optional<ScreenShape> decodeBody(
    std::span<const std::uint8_t> body, std::span<std::uint8_t, kCellBufferBytes> cells);

}  // namespace zem::slb
