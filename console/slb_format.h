// The layout of a screen library file (.slb): header, directory entries, screen records and the
// screen body with its two encoded planes. Shared by the reader, the writer and the tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/host/text_screen.h"

namespace zem::slb {

// File header: the signature and the 32-bit offset of the directory.
inline constexpr std::string_view kSignature{"Velquarin Library\x1A", 18};
inline constexpr std::size_t kHeaderBytes = 22;

// Directory entry: marker (2 bytes), name length (1), name, record offset (4).
inline constexpr std::uint16_t kEntryMarker = 0x55BB;
inline constexpr std::size_t kEntryLeadBytes = 3;
inline constexpr std::size_t kMaxNameBytes = 255;

// Screen record: length L (2 bytes, counts marker, kind and body), reserved word (2), marker (2),
// kind (1), then the body of L - 3 bytes.
inline constexpr std::uint16_t kRecordMarker = 0x55AA;
inline constexpr std::size_t kRecordLeadBytes = 7;
inline constexpr std::size_t kRecordLengthOverhead = 3;  // marker and kind, counted in L
inline constexpr std::uint8_t kTextScreenKind = 0;

// The reader's buffers: one for the directory walk and the body, one for the decoded cells.
inline constexpr std::size_t kBufferBytes = 8000;
inline constexpr std::size_t kRefillBytes = 4000;
inline constexpr std::size_t kMaxBodyBytes = kBufferBytes;
inline constexpr std::size_t kCellBufferBytes =
    std::size_t{2} * host::kScreenCells;  // character, attribute

// Body: row, column, width, height, colour-map flag, [20-byte colour map], two planes.
inline constexpr std::size_t kBodyLeadBytes = 5;
inline constexpr std::size_t kColourMapEntries = 20;

// Plane methods: stored bytes, 7-bit runs, and escaped runs (every method number from 2 up).
inline constexpr std::uint8_t kMethodStored = 0;
inline constexpr std::uint8_t kMethodSevenBitRuns = 1;
inline constexpr std::uint8_t kMethodEscapedRuns = 2;
inline constexpr std::size_t kPlaneLeadBytes = 3;  // method and 16-bit length

inline constexpr std::uint16_t readLe16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline constexpr std::uint32_t readLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace zem::slb
