// What a terminal of the xterm family sends for each PC key, so that an end-to-end test can type
// in the same key notation as the in-process tests ("N{Enter}", "{F10}Y").
#pragma once

#include <string>
#include <string_view>

#include "console/host/keys.h"

namespace zem::e2e {

// The bytes for one key: a character as UTF-8 (code page 437 above 127), a function or cursor
// key as the escape sequence the terminal's description gives for it with the keypad switched
// on, as the programs switch it.
[[nodiscard]] std::string terminalBytes(host::Key key);
// The bytes for keys written in key notation (console/host/key_notation.h).
[[nodiscard]] std::string terminalBytes(std::string_view keys);

}  // namespace zem::e2e
