// Keys written as text for the scripted user: each character is its own key, and a name in
// braces is a key of its own: {Enter}, {Esc}, {F1} ... {F10}, {Up}, {Ctrl+P}. "{{" types "{".
#pragma once

#include <string_view>
#include <vector>

#include "console/host/keys.h"

namespace zem::host {

// The keys a text names, in order. Throws std::invalid_argument for an unknown or unclosed name,
// so that a misspelt key fails the test that wrote it instead of being typed as letters.
[[nodiscard]] std::vector<Key> keysFromNotation(std::string_view text);

}  // namespace zem::host
