// Keystrokes as the terminal reports them turned into the key values of the PC keyboard.
// Pure: no terminal is needed, so every mapping can be checked on its own.
#pragma once

#include <cstdint>
#include <optional>

#include "console/host/keys.h"

namespace zem::host {

// One keystroke as curses' wget_wch reports it: a character (a Unicode code point), or one of
// curses' key codes (KEY_F(1), KEY_UP, ...).
struct TerminalInput {
    bool isKeyCode = false;
    std::uint32_t value = 0;
};

// The PC key for a keystroke, or nothing when the PC keyboard has no such key (a character
// outside code page 437, an unknown key code). Caps Lock is applied by the caller.
[[nodiscard]] std::optional<Key> decodeKey(TerminalInput input);

}  // namespace zem::host
