// How the reports write numbers and texts: the shortest text of a 32-bit number, the console's
// own number forms, whole numbers with thousands separators, and texts made safe to show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zem::report {

// The shortest decimal text that reads back to the same 32-bit number (std::to_chars): 0.07,
// 59437.664, 1e+20. Not finite: "INF", "-INF" or "NAN", as a data file writes them.
[[nodiscard]] std::string shortestText(float value);

// An entered value for people to read: the console's seven-digit number text with a 0 before a
// leading point (0.07, -0.5, 1.234568E+07).
[[nodiscard]] std::string readableNumber(float value);

// A value in the field of a results-screen pattern ("##,###,###", "###,###", "##,###.#"),
// rounded and grouped exactly as the screen shows it, without the field's padding.
[[nodiscard]] std::string patternNumber(double value, std::string_view pattern);

// A whole number with commas between groups of three digits (-12,345); none gives "-".
[[nodiscard]] std::string groupedWhole(std::optional<std::int64_t> value);

// A per cent figure with one decimal (12.3 %); none gives "-".
[[nodiscard]] std::string percentText(std::optional<double> percent);

// A text of the analysis record (code page 437) as UTF-8, blanks trimmed at both ends.
[[nodiscard]] std::string recordText(std::string_view cp437);

// A host file name as a message or report may show it: valid UTF-8 stays as it is, except that
// control characters, backslashes and bytes that are no UTF-8 are written as \xHH, so that no
// name can send a control sequence to the user's terminal or printer.
[[nodiscard]] std::string shownName(std::string_view name);

}  // namespace zem::report
