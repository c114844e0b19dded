// PC colours on terminals: the ANSI order and the nearest xterm-256 palette entries.
#include "console/host/terminal/palette.h"

#include <limits>

namespace zem::host {
namespace {

// Indexed by the PC colour's low three bits: PC 1 (blue) is ANSI 4, PC 4 (red) is ANSI 1.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr std::array<std::uint8_t, 6> kCubeLevels = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
constexpr int kCubeStart = 16;
constexpr int kGreyStart = 232;

// xterm's own first 16 colours.
constexpr std::array<Rgb, 16> kXtermBasic = {{
    {0x00, 0x00, 0x00},
    {0xCD, 0x00, 0x00},
    {0x00, 0xCD, 0x00},
    {0xCD, 0xCD, 0x00},
    {0x00, 0x00, 0xEE},
    {0xCD, 0x00, 0xCD},
    {0x00, 0xCD, 0xCD},
    {0xE5, 0xE5, 0xE5},
    {0x7F, 0x7F, 0x7F},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x5C, 0x5C, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

int distanceSquared(Rgb a, Rgb b) {
    const int dr = a.red - b.red;
    const int dg = a.green - b.green;
    const int db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

int ansiColourOf(int pcColour) {
    // Bit 8 (bright) passes through, so PC 9 (light blue) becomes 4 + 8 = 12.
    return kAnsiOfPc[pcColour & 7] + (pcColour & 8);
}

Rgb xtermColour(int index) {
    if (index < kCubeStart) return kXtermBasic[index & 15];
    if (index < kGreyStart) {
        const int i = index - kCubeStart;
        // The cube offset is a base-6 number, red digit first: index 196 gives i = 180, levels 5,
        // 0, 0, that is FF, 00, 00.
        return {kCubeLevels[i / 36], kCubeLevels[(i / 6) % 6], kCubeLevels[i % 6]};
    }
    // The grey ramp steps by 10 from 8: index 232 is 8, index 255 is 238.
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - kGreyStart));
    return {grey, grey, grey};
}

int nearestXtermIndex(Rgb colour) {
    int best = kCubeStart;
    int bestDistance = std::numeric_limits<int>::max();
    // Starts at 16 so theme-dependent entries are never picked; the strict < keeps the lowest
    // index when two are equally near.
    for (int index = kCubeStart; index < 256; ++index) {
        const int distance = distanceSquared(colour, xtermColour(index));
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

int xtermIndexOf(int pcColour) {
    return nearestXtermIndex(kVgaPalette[pcColour & 15]);
}

}  // namespace zem::host
