// Writing screen libraries: plane encodings, the smallest body for a screen (with a colour map
// where that is smaller), and the file layout of header, records and directory.
// Used by slbtool and by tests that need libraries of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/slb_decoder.h"

namespace zem::slb {

using Bytes = std::vector<std::uint8_t>;

// One screen as cells: characters and attributes, width x height each, row by row.
struct ScreenPicture {
    ScreenShape shape;
    Bytes characters;
    Bytes attributes;
};

// A plane in one method: kMethodStored, kMethodSevenBitRuns (every byte below 0x80), or
// kMethodEscapedRuns with the escape word. Throws std::invalid_argument when the method cannot
// hold the plane (a byte of 0x80 or more for 7-bit runs, a two-byte escape word that occurs in
// the plane or has two equal bytes, a plane longer than a 16-bit length allows).
[[nodiscard]] Bytes encodePlane(std::span<const std::uint8_t> plane, std::uint8_t method,
                                std::uint16_t escape = 0);
// The smallest of: stored, 7-bit runs, escaped runs with the best one-byte escape, escaped runs
// with a two-byte escape word that does not occur in the plane. Ties go to the simpler method.
[[nodiscard]] Bytes encodeSmallestPlane(std::span<const std::uint8_t> plane);

// The smallest body for a screen, with a colour map when that makes it smaller. Throws
// std::invalid_argument for a shape that is not a screen or planes of the wrong size, and
// std::length_error for a body over 8000 bytes.
[[nodiscard]] Bytes encodeBody(const ScreenPicture& picture);

// The name as the library stores it: letters a-z turned into A-Z.
[[nodiscard]] std::string storedName(std::string_view name);

struct LibraryEntry {
    std::string name;  // written as given (see storedName)
    Bytes body;
    std::uint8_t kind = kTextScreenKind;
};

// Header, then the records in order, then the directory in the same order. Throws
// std::invalid_argument for a name of 0 or more than 255 bytes or a body over 65532 bytes.
[[nodiscard]] Bytes buildLibrary(std::span<const LibraryEntry> entries);

}  // namespace zem::slb
