// Plane and body decoding for screen libraries. Every write goes through a bounded sink, so a
// damaged plane can only fail, never overrun the cell buffer.
#include "console/slb_decoder.h"

namespace zem::slb {
namespace {

// Receives decoded bytes; refuses any that would go past the expected count.
class PlaneSink {
public:
    // The n-th byte goes to out[n * stride]. decodePlane checks beforehand that (count - 1) *
    // stride lies inside out, so every index put can reach is in range.
    PlaneSink(std::span<std::uint8_t> out, std::size_t count, std::size_t stride)
        : out_(out), count_(count), stride_(stride) {}

    [[nodiscard]] bool put(std::uint8_t value, std::size_t repeat) {
        // The remaining room is compared, not produced_ + repeat, so a large repeat cannot wrap
        // around. A run that would overfill fails whole and writes nothing.
        if (repeat > count_ - produced_) return false;
        for (std::size_t i = 0; i < repeat; ++i) out_[produced_++ * stride_] = value;
        return true;
    }
    [[nodiscard]] bool full() const { return produced_ == count_; }

private:
    std::span<std::uint8_t> out_;
    std::size_t count_;
    std::size_t stride_;
    std::size_t produced_ = 0;
};

// A byte below 0x80 is a literal. A byte with the top bit set repeats its low seven bits as many
// times as the next byte says, so 0xC1 0x05 writes 0x41 five times.
bool decodeSevenBitRuns(std::span<const std::uint8_t> items, PlaneSink& sink) {
    for (std::size_t i = 0; i < items.size();) {
        const std::uint8_t b = items[i];
        if (b < 0x80) {
            if (!sink.put(b, 1)) return false;
            ++i;
            continue;
        }
        if (i + 1 >= items.size()) return false;  // run without its count
        const std::uint8_t repeat = items[i + 1];
        if (repeat == 0 || !sink.put(b & 0x7F, repeat)) return false;
        i += 2;
    }
    return true;
}

// A run is the escape, then the repeat count, then the value, and any other byte is a literal.
// With escape 0x00FF, the bytes FF 03 20 write 0x20 three times; with 0x12FF, the bytes FF 12 03
// 20 do the same.
bool decodeEscapedRuns(std::span<const std::uint8_t> items, std::uint16_t escape, PlaneSink& sink) {
    const auto low = static_cast<std::uint8_t>(escape & 0xFF);
    const auto high = static_cast<std::uint8_t>(escape >> 8);
    // A one-byte escape is the low byte alone; a two-byte escape is the word as it is stored.
    const std::size_t escapeBytes = high == 0 ? 1 : 2;
    for (std::size_t i = 0; i < items.size();) {
        // With a two-byte escape, a low byte that is not followed by the high byte passes through
        // as a literal, and so does one that is the last item.
        const bool escaped =
            items[i] == low && (escapeBytes == 1 || (i + 1 < items.size() && items[i + 1] == high));
        if (!escaped) {
            if (!sink.put(items[i], 1)) return false;
            ++i;
            continue;
        }
        if (i + escapeBytes + 2 > items.size()) return false;  // run cut short
        const std::uint8_t repeat = items[i + escapeBytes];
        const std::uint8_t value = items[i + escapeBytes + 1];
        if (!sink.put(value, repeat)) return false;
        i += escapeBytes + 2;
    }
    return true;
}

}  // namespace

std::optional<std::size_t> decodePlane(std::span<const std::uint8_t> input,
                                       std::span<std::uint8_t> out, std::size_t count,
                                       std::size_t stride) {
    // This refuses a zero stride and an out span that cannot hold the last of count bytes. For
    // example, count 4000 at stride 2 needs an out of at least 7999 bytes.
    if (stride == 0 || (count > 0 && (count - 1) * stride >= out.size())) return std::nullopt;
    if (input.size() < kPlaneLeadBytes) return std::nullopt;
    const std::uint8_t method = input[0];
    const std::size_t length = readLe16(&input[1]);
    if (input.size() - kPlaneLeadBytes < length) return std::nullopt;
    const auto items = input.subspan(kPlaneLeadBytes, length);

    PlaneSink sink(out, count, stride);
    bool ok = false;
    if (method == kMethodStored) {
        ok = true;
        for (std::uint8_t b : items) {
            if (!sink.put(b, 1)) return std::nullopt;
        }
    } else if (method == kMethodSevenBitRuns) {
        ok = decodeSevenBitRuns(items, sink);
    } else {
        // Every method from 2 up is escaped runs. Their items begin with the 16-bit escape word,
        // which is not decoded into the plane.
        if (length < 2) return std::nullopt;  // no room for the escape word
        ok = decodeEscapedRuns(items.subspan(2), readLe16(items.data()), sink);
    }
    // A plane that ends early leaves the sink short and fails here. The size returned lets the
    // caller find where the next plane starts.
    if (!ok || !sink.full()) return std::nullopt;
    return kPlaneLeadBytes + length;
}

std::optional<ScreenShape> decodeBody(std::span<const std::uint8_t> body,
                                      std::span<std::uint8_t, kCellBufferBytes> cells) {
    if (body.size() < kBodyLeadBytes) return std::nullopt;
    ScreenShape shape{body[0], body[1], body[2], body[3]};
    if (shape.width == 0 || shape.height == 0 || shape.width > host::kScreenCols ||
        shape.height > host::kScreenRows) {
        return std::nullopt;
    }
    std::size_t pos = kBodyLeadBytes;
    std::span<const std::uint8_t> colourMap;
    if (body[4] != 0) {
        if (body.size() < pos + kColourMapEntries) return std::nullopt;
        colourMap = body.subspan(pos, kColourMapEntries);
        pos += kColourMapEntries;
    }
    const auto count = static_cast<std::size_t>(shape.width) * shape.height;
    const std::span<std::uint8_t> all(cells);
    // Characters go to even offsets, and attributes go through all.subspan(1) to odd ones, both at
    // stride 2, so the two planes interleave into cells.
    const auto characters = decodePlane(body.subspan(pos), all, count, 2);
    if (!characters) return std::nullopt;
    pos += *characters;
    const auto attributes = decodePlane(body.subspan(pos), all.subspan(1), count, 2);
    if (!attributes) return std::nullopt;

    if (!colourMap.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t& attribute = cells[2 * i + 1];
            // Map entries are 1-based: attribute 1 becomes colourMap[0] and attribute 20 becomes
            // colourMap[19], while 0 and anything from 21 up stay as stored.
            if (attribute >= 1 && attribute <= kColourMapEntries) {
                attribute = colourMap[attribute - 1];
            }
        }
    }
    return shape;
}

}  // namespace zem::slb
