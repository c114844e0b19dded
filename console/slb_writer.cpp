// Screen library writer: every candidate encoding of a plane is produced and the shortest kept;
// each body is decoded again before it is accepted, so a writer fault cannot reach a file.
#include "console/slb_writer.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>

namespace zem::slb {
namespace {

// The run count is stored in one byte, so longer runs are cut: 600 equal bytes give runs of 255,
// 255 and 90.
constexpr std::size_t kMaxRun = 255;
// The record length is written as a 16-bit word.
constexpr std::size_t kMaxRecordLength = 0xFFFF;

// Low byte first: 0x1234 gives 34 12. Bits above 16 are dropped, so callers check their values
// first.
void appendLe16(Bytes& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void appendLe32(Bytes& out, std::size_t value) {
    appendLe16(out, value & 0xFFFF);
    appendLe16(out, (value >> 16) & 0xFFFF);
}

// Calls chunk(value, count) for the plane cut into runs of one value, at most 255 long.
template <typename F>
void forEachRun(std::span<const std::uint8_t> plane, F chunk) {
    // An empty plane produces no calls.
    for (std::size_t i = 0; i < plane.size();) {
        std::size_t n = 1;
        while (i + n < plane.size() && n < kMaxRun && plane[i + n] == plane[i]) ++n;
        chunk(plane[i], n);
        i += n;
    }
}

// Bytes below 0x80 are literals. A byte with bit 7 set starts a run: the value with 0x80 added,
// then the count. Runs of one or two stay literal, since a pair costs as much. For example,
// "AAAAB" gives C1 04 42.
Bytes sevenBitItems(std::span<const std::uint8_t> plane) {
    Bytes items;
    forEachRun(plane, [&](std::uint8_t value, std::size_t n) {
        if (value >= 0x80) throw std::invalid_argument("7-bit runs need bytes below 0x80");
        if (n < 3) {
            items.insert(items.end(), n, value);
        } else {
            items.push_back(static_cast<std::uint8_t>(value | 0x80));
            items.push_back(static_cast<std::uint8_t>(n));
        }
    });
    return items;
}

bool hasAdjacentPair(std::span<const std::uint8_t> plane, std::uint8_t first, std::uint8_t second) {
    for (std::size_t i = 0; i + 1 < plane.size(); ++i) {
        if (plane[i] == first && plane[i + 1] == second) return true;
    }
    return false;
}

// The item stream opens with the escape word, low byte first. With a high byte of 0, the one-byte
// form applies: runs of up to three other bytes are literal, while longer runs and every run of
// the escape byte itself become low, count, value. For example, with escape 0, the plane 00 41 41
// 41 41 gives 00 00, 00 01 00, 00 04 41.
Bytes escapedItems(std::span<const std::uint8_t> plane, std::uint16_t escape) {
    const auto low = static_cast<std::uint8_t>(escape & 0xFF);
    const auto high = static_cast<std::uint8_t>(escape >> 8);
    Bytes items;
    appendLe16(items, escape);
    if (high == 0) {
        forEachRun(plane, [&](std::uint8_t value, std::size_t n) {
            if (value != low && n <= 3) {
                items.insert(items.end(), n, value);
            } else {
                items.insert(items.end(), {low, static_cast<std::uint8_t>(n), value});
            }
        });
        return items;
    }
    // A literal is followed either by the next plane byte or by the escape's low byte, so a word
    // of two different bytes that never occurs in the plane can never be misread.
    if (low == high || hasAdjacentPair(plane, low, high)) {
        throw std::invalid_argument("the escape word occurs in the plane");
    }
    // Runs of up to four bytes are literal; longer ones become low, high, count, value. Unlike the
    // one-byte form, a literal equal to the escape bytes is never escaped, which is why the check
    // above is needed.
    forEachRun(plane, [&](std::uint8_t value, std::size_t n) {
        if (n <= 4) {
            items.insert(items.end(), n, value);
        } else {
            items.insert(items.end(), {low, high, static_cast<std::uint8_t>(n), value});
        }
    });
    return items;
}

// The first escape word of two different bytes, high byte not 0, absent from the plane.
std::uint16_t unusedEscapeWord(std::span<const std::uint8_t> plane) {
    // Each pair is keyed with its first byte low, the same order hasAdjacentPair tests. Starting
    // at 0x0100 leaves out high byte 0, which would choose the one-byte form.
    std::vector<bool> seen(0x10000, false);
    for (std::size_t i = 0; i + 1 < plane.size(); ++i) seen[plane[i] | (plane[i + 1] << 8)] = true;
    for (std::uint32_t word = 0x0100; word <= 0xFFFF; ++word) {
        if ((word & 0xFF) != (word >> 8) && !seen[word]) return static_cast<std::uint16_t>(word);
    }
    throw std::invalid_argument("no free escape word");  // needs a plane of 65000 bytes or more
}

// The body is five lead bytes (row, column, width, height, and 1 when a colour map follows), then
// the map, then each plane in its own smallest encoding. Each lead value must fit in a byte, which
// encodeBody's console-size check ensures.
Bytes bodyWith(const ScreenPicture& picture, std::span<const std::uint8_t> colourMap,
               std::span<const std::uint8_t> attributes) {
    const ScreenShape& s = picture.shape;
    const Bytes characters = encodeSmallestPlane(picture.characters);
    const Bytes attributePlane = encodeSmallestPlane(attributes);
    Bytes body;
    body.reserve(kBodyLeadBytes + colourMap.size() + characters.size() + attributePlane.size());
    for (int lead : {s.row, s.col, s.width, s.height, colourMap.empty() ? 0 : 1}) {
        body.push_back(static_cast<std::uint8_t>(lead));
    }
    body.insert(body.end(), colourMap.begin(), colourMap.end());
    body.insert(body.end(), characters.begin(), characters.end());
    body.insert(body.end(), attributePlane.begin(), attributePlane.end());
    return body;
}

}  // namespace

// Writes the method byte, a 16-bit item length and the items. Any method other than stored or
// seven-bit runs is treated as escaped runs, and the escape is used only by that method.
Bytes encodePlane(std::span<const std::uint8_t> plane, std::uint8_t method, std::uint16_t escape) {
    Bytes items;
    if (method == kMethodStored) {
        items.assign(plane.begin(), plane.end());
    } else if (method == kMethodSevenBitRuns) {
        items = sevenBitItems(plane);
    } else {
        items = escapedItems(plane, escape);
    }
    if (items.size() > 0xFFFF) throw std::invalid_argument("plane too long for its length word");
    Bytes out{method};
    appendLe16(out, items.size());
    out.insert(out.end(), items.begin(), items.end());
    return out;
}

// The stored form is the baseline. Seven-bit runs are tried only when every byte is below 0x80,
// since that encoder would throw otherwise. All 256 one-byte escapes and one two-byte word are
// tried, and a tie keeps the earlier candidate.
Bytes encodeSmallestPlane(std::span<const std::uint8_t> plane) {
    Bytes best = encodePlane(plane, kMethodStored);
    auto consider = [&](Bytes candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
    };
    if (std::all_of(plane.begin(), plane.end(), [](std::uint8_t b) { return b < 0x80; })) {
        consider(encodePlane(plane, kMethodSevenBitRuns));
    }
    for (int escape = 0; escape <= 0xFF; ++escape) {
        consider(encodePlane(plane, kMethodEscapedRuns, static_cast<std::uint16_t>(escape)));
    }
    consider(encodePlane(plane, kMethodEscapedRuns, unusedEscapeWord(plane)));
    return best;
}

Bytes encodeBody(const ScreenPicture& picture) {
    const ScreenShape& s = picture.shape;
    if (s.width < 1 || s.height < 1 || s.row < 1 || s.col < 1 ||
        s.row + s.height - 1 > host::kScreenRows || s.col + s.width - 1 > host::kScreenCols) {
        throw std::invalid_argument("the screen's shape does not fit the console");
    }
    const auto cells = static_cast<std::size_t>(s.width) * s.height;
    if (picture.characters.size() != cells || picture.attributes.size() != cells) {
        throw std::invalid_argument("the planes do not hold width x height cells");
    }

    // The first candidate carries the attributes themselves, without a map.
    Bytes best = bodyWith(picture, {}, picture.attributes);
    // A colour map numbers the attributes 1, 2, ... in order of first use.
    Bytes colourMap;
    Bytes indices;
    for (std::uint8_t attribute : picture.attributes) {
        auto at = std::find(colourMap.begin(), colourMap.end(), attribute);
        if (at == colourMap.end()) {
            // Once a new attribute would overflow the map, the loop stops. indices is then shorter
            // than cells, and the mapped candidate is skipped.
            if (colourMap.size() == kColourMapEntries) break;
            at = colourMap.insert(colourMap.end(), attribute);
        }
        indices.push_back(static_cast<std::uint8_t>(at - colourMap.begin() + 1));
    }
    if (indices.size() == cells) {
        // Unused map entries are written as zeros. For example, attributes 1E 1E 70 1E give the
        // map 1E 70 0 ... and the indices 1 1 2 1.
        colourMap.resize(kColourMapEntries, 0);
        Bytes mapped = bodyWith(picture, colourMap, indices);
        if (mapped.size() < best.size()) best = std::move(mapped);
    }
    // The limit is kMaxBodyBytes, which the message gives as 8000.
    if (best.size() > kMaxBodyBytes) throw std::length_error("the body is over 8000 bytes");

    // The check buffer holds one character and attribute pair per cell, so the comparison also
    // proves the colour map decodes back to the original attributes.
    std::array<std::uint8_t, kCellBufferBytes> check{};
    const auto decoded = decodeBody(best, check);
    bool same = decoded && *decoded == s;
    for (std::size_t i = 0; same && i < cells; ++i) {
        same = check[2 * i] == picture.characters[i] && check[2 * i + 1] == picture.attributes[i];
    }
    if (!same) throw std::logic_error("the encoded body does not decode to its screen");
    return best;
}

// Only ASCII a to z are raised; all other bytes are kept as they are.
std::string storedName(std::string_view name) {
    std::string stored(name);
    for (char& c : stored) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return stored;
}

// The library is the signature, a 32-bit directory offset, the records in entry order, then the
// directory. Names are written exactly as given. The reader's find takes the first match, so with
// repeated names the earliest entry wins.
Bytes buildLibrary(std::span<const LibraryEntry> entries) {
    Bytes out(kSignature.begin(), kSignature.end());
    appendLe32(out, 0);  // directory offset, filled in below
    std::vector<std::size_t> recordOffsets;
    for (const LibraryEntry& entry : entries) {
        // The record length counts kRecordLengthOverhead on top of the body bytes.
        const std::size_t length = kRecordLengthOverhead + entry.body.size();
        if (length > kMaxRecordLength) throw std::invalid_argument("screen body too long");
        recordOffsets.push_back(out.size());
        appendLe16(out, length);
        appendLe16(out, 0);  // reserved word
        appendLe16(out, kRecordMarker);
        out.push_back(entry.kind);
        out.insert(out.end(), entry.body.begin(), entry.body.end());
    }
    const std::size_t directoryOffset = out.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        // Names are checked only after the records are built, but a throw still returns nothing.
        if (name.empty() || name.size() > kMaxNameBytes) {
            throw std::invalid_argument("screen names are 1 to 255 bytes long");
        }
        appendLe16(out, kEntryMarker);
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        appendLe32(out, recordOffsets[i]);
    }
    // Patches the placeholder written after the signature, low byte first, like appendLe32.
    for (int i = 0; i < 4; ++i) {
        out[kSignature.size() + i] = static_cast<std::uint8_t>((directoryOffset >> (8 * i)) & 0xFF);
    }
    return out;
}

}  // namespace zem::slb
