// Numbers in a fixed field described by a pattern, as the results screen prints its loads, air
// flows and tons: "##,###,###", "###,###", "##,###.#".
#pragma once

#include <string>
#include <string_view>

namespace zem::console {

// Formats value right-aligned in the field of pattern. Every '#', ',' and '.' of the pattern is
// one character of the field (other characters are not part of it); the number is rounded to as
// many decimals as there are '#' after the '.', half away from zero on the exact binary value
// (so 2.5 shows as 3 and -0.25 with one decimal as -0.3); a ',' before the point asks for a comma
// between each group of three digits; a negative number has its minus sign just before its
// first digit, and one that rounds to zero shows no sign. Below 1 a 0 stands before the point.
//
// The result is always exactly as wide as the field. A number too wide for it is shown, in the
// first of these forms that fits: without its commas; in scientific notation with as many digits
// as fit ("1.2E+09", "-1E+38"); as a field of '*'. Infinities and not-a-number fill the field
// with '*'.
[[nodiscard]] std::string formatWithPattern(double value, std::string_view pattern);

}  // namespace zem::console
