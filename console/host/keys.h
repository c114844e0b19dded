// Key values as the PC keyboard delivers them: one character, or 0 followed by a scan code
// for function and cursor keys. Shared by the real keyboard decoder and the scripted user.
#pragma once

#include <cstdint>

namespace zem::host {

struct Key {
    std::uint8_t code = 0;  // the character; 0 for an extended key
    std::uint8_t scan = 0;  // the scan code of an extended key; 0 otherwise

    [[nodiscard]] constexpr bool isExtended() const { return code == 0; }
    constexpr bool operator==(const Key&) const = default;
};

[[nodiscard]] constexpr Key charKey(char c) {
    return Key{static_cast<std::uint8_t>(c), 0};
}
[[nodiscard]] constexpr Key extendedKey(std::uint8_t scan) {
    return Key{0, scan};
}

namespace keys {
inline constexpr Key kBackspace{8, 0};
inline constexpr Key kTab{9, 0};
inline constexpr Key kEnter{13, 0};
inline constexpr Key kCtrlP{16, 0};
inline constexpr Key kEscape{27, 0};
inline constexpr Key kF1 = extendedKey(59);
inline constexpr Key kF2 = extendedKey(60);
inline constexpr Key kF3 = extendedKey(61);
inline constexpr Key kF4 = extendedKey(62);
inline constexpr Key kF5 = extendedKey(63);
inline constexpr Key kF6 = extendedKey(64);
inline constexpr Key kF7 = extendedKey(65);
inline constexpr Key kF8 = extendedKey(66);
inline constexpr Key kF9 = extendedKey(67);
inline constexpr Key kF10 = extendedKey(68);
inline constexpr Key kHome = extendedKey(71);
inline constexpr Key kUp = extendedKey(72);
inline constexpr Key kPageUp = extendedKey(73);
inline constexpr Key kLeft = extendedKey(75);
inline constexpr Key kRight = extendedKey(77);
inline constexpr Key kEnd = extendedKey(79);
inline constexpr Key kDown = extendedKey(80);
inline constexpr Key kPageDown = extendedKey(81);
inline constexpr Key kInsert = extendedKey(82);
inline constexpr Key kDelete = extendedKey(83);
}  // namespace keys

// While Caps Lock is set, letters typed arrive as capitals.
[[nodiscard]] constexpr Key applyCapsLock(Key key, bool capsLock) {
    if (capsLock && key.code >= 'a' && key.code <= 'z') key.code = key.code - 'a' + 'A';
    return key;
}

}  // namespace zem::host
