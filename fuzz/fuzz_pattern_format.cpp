// Fuzzes the results screen's number fields: any double, and the same value as a single number,
// in each of the three patterns must fill exactly its field with the characters of a number.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "console/pattern_format.h"

namespace {

constexpr std::string_view kPatterns[] = {"##,###,###", "###,###", "##,###.#"};

void check(double value, std::string_view pattern) {
    const std::string shown = zem::console::formatWithPattern(value, pattern);
    if (shown.size() != pattern.size()) std::abort();
    if (shown.find_first_not_of(" 0123456789,.-+E*") != std::string::npos) std::abort();
    // Each of these fields is wide enough for the scientific form of any finite double.
    if (std::isfinite(value) && shown.find('*') != std::string::npos) std::abort();
    if (shown.back() == ' ') std::abort();  // right-aligned
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view pattern = kPatterns[data[0] % std::size(kPatterns)];
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data + 1, std::min(size - 1, sizeof bytes));
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    check(value, pattern);
    check(static_cast<float>(value), pattern);
    return 0;
}
