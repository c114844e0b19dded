// Keystroke decoding: curses key codes to PC scan codes, characters to PC characters.
#include "console/host/terminal/key_decoder.h"

#include "console/host/cp437.h"
#include "console/host/terminal/curses_wide.h"

namespace zem::host {
namespace {

constexpr std::uint8_t kScanF1 = 59;
constexpr std::uint8_t kScanF11 = 133;
constexpr std::uint8_t kScanF12 = 134;
constexpr std::uint8_t kScanShiftTab = 15;
constexpr std::uint32_t kDelete = 127;  // what most terminals send for Backspace

std::optional<Key> decodeKeyCode(std::uint32_t code) {
    const auto c = static_cast<int>(code);
    if (c >= KEY_F(1) && c <= KEY_F(10)) {
        return extendedKey(static_cast<std::uint8_t>(kScanF1 + (c - KEY_F(1))));
    }
    switch (c) {
        case KEY_F(11):
            return extendedKey(kScanF11);
        case KEY_F(12):
            return extendedKey(kScanF12);
        case KEY_UP:
            return keys::kUp;
        case KEY_DOWN:
            return keys::kDown;
        case KEY_LEFT:
            return keys::kLeft;
        case KEY_RIGHT:
            return keys::kRight;
        case KEY_HOME:
        case KEY_A1:
            return keys::kHome;
        case KEY_END:
        case KEY_C1:
            return keys::kEnd;
        case KEY_PPAGE:
        case KEY_A3:
            return keys::kPageUp;
        case KEY_NPAGE:
        case KEY_C3:
            return keys::kPageDown;
        case KEY_IC:
            return keys::kInsert;
        case KEY_DC:
            return keys::kDelete;
        case KEY_BACKSPACE:
            return keys::kBackspace;
        case KEY_ENTER:
            return keys::kEnter;
        case KEY_BTAB:
            return extendedKey(kScanShiftTab);
        default:
            return std::nullopt;
    }
}

std::optional<Key> decodeCharacter(std::uint32_t c) {
    if (c == '\n' || c == '\r') return keys::kEnter;
    if (c == kDelete) return keys::kBackspace;
    // Ctrl+Space gives 0, which would read as the first half of an extended key.
    if (c == 0) return std::nullopt;
    if (c < 0x80) return Key{static_cast<std::uint8_t>(c), 0};
    // Typed non-ASCII characters arrive as their code page 437 byte. A glyph that shares a
    // byte with a control code (a heart is 3) would act as Ctrl+C, so it is not typed.
    const auto byte = unicodeToCp437(static_cast<char32_t>(c));
    if (!byte || *byte < 0x80) return std::nullopt;
    return Key{*byte, 0};
}

}  // namespace

std::optional<Key> decodeKey(TerminalInput input) {
    return input.isKeyCode ? decodeKeyCode(input.value) : decodeCharacter(input.value);
}

}  // namespace zem::host
