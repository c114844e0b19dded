// Numbers as the console shows and reads them: the seven-digit number text of a 32-bit value,
// the padded form printed on screens, and the reader that takes the number at the start of a
// typed text.
#pragma once

#include <string>
#include <string_view>

namespace zem::console {

// The number text of a value: rounded to seven significant digits, trailing zeros dropped, in
// plain notation while that stays within seven digits (no zero before the point: .5) and in
// scientific notation otherwise (1.234568E+07). A negative value starts with '-'; a positive
// value or zero has no sign. Non-finite values, which no entry can produce, read "INF", "-INF"
// and "NAN".
[[nodiscard]] std::string numberText(float value);

// The screen form: a sign position (blank or '-'), the number text without its sign, and one
// trailing blank, so 5 prints as " 5 " and -2.5 as "-2.5 ".
[[nodiscard]] std::string formatNumber(float value);

// The number at the start of a text: leading blanks, an optional sign, digits with at most one
// point, and an optional exponent (E, e, D or d, an optional sign, digits). Reading stops at the
// first character that cannot continue the number; a text with no number at its start gives 0.
// A value beyond the float range gives the largest float with the number's sign; a value too
// small for a float gives 0.
[[nodiscard]] float readLeadingNumber(std::string_view text);

}  // namespace zem::console
