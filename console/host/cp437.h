// Code page 437, the character set of the PC screen, to and from Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zem::host {

// The Unicode code point drawn for a code page 437 byte (control codes as their glyphs,
// 0 as a blank).
[[nodiscard]] char32_t cp437ToUnicode(std::uint8_t byte);
// The code page 437 byte for a code point, if it has one.
[[nodiscard]] std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// UTF-8 text to code page 437 bytes; characters without a byte become '?'.
[[nodiscard]] std::string utf8ToCp437(std::string_view utf8);
// Code page 437 bytes to UTF-8 text.
[[nodiscard]] std::string cp437ToUtf8(std::string_view cp437);
// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace zem::host
