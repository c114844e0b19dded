// The 16 colours of the PC text screen and how they are asked for on terminals with 8, 16,
// 256 or direct colours.
#pragma once

#include <array>
#include <cstdint>

namespace zem::host {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// The VGA text palette, by PC colour number (0 black ... 15 white).
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The ANSI colour number (0-15: black, red, green, yellow, blue, magenta, cyan, white, then the
// bright ones) of a PC colour: the PC counts blue first, ANSI counts red first.
[[nodiscard]] int ansiColourOf(int pcColour);

// The colour an xterm-256 palette index stands for (0-15 as xterm's defaults, 16-231 the
// colour cube, 232-255 the grey ramp).
[[nodiscard]] Rgb xtermColour(int index);

// The xterm-256 index nearest to a colour, taken from the cube and the grey ramp (16-255) only:
// indexes 0-15 follow the user's terminal theme and would not show the VGA colour.
[[nodiscard]] int nearestXtermIndex(Rgb colour);

// The xterm-256 index used for each PC colour.
[[nodiscard]] int xtermIndexOf(int pcColour);

}  // namespace zem::host
