// Arbitrary text as a typed number: the reader must give a finite value whatever it is fed, and
// the number text of that value must read back as the same value to seven digits, in a form no
// wider than the screens leave for it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/number_text.h"

namespace {

// "-1.234568E+38" is the longest number text of a finite value.
constexpr std::size_t kLongestNumberText = 13;
// Seven significant digits: a value read back from its text is this close, relatively.
constexpr double kSevenDigits = 1e-6;

void checkNumberText(float value) {
    const std::string text = zem::console::numberText(value);
    if (text.empty() || text.size() > kLongestNumberText) std::abort();
    const std::string shown = zem::console::formatNumber(value);
    if (shown.size() != text.size() + (text.front() == '-' ? 1 : 2)) std::abort();
    if (shown.back() != ' ') std::abort();

    const float back = zem::console::readLeadingNumber(text);
    const double difference = std::fabs(static_cast<double>(back) - value);
    if (difference > std::fabs(static_cast<double>(value)) * kSevenDigits) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const float value = zem::console::readLeadingNumber(typed);
    if (!std::isfinite(value)) std::abort();
    checkNumberText(value);

    // The input's first four bytes as a float, whatever pattern they hold.
    if (size >= sizeof(float)) {
        float raw = 0;
        __builtin_memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            checkNumberText(raw);
        } else {
            const std::string text = zem::console::numberText(raw);
            if (text != "INF" && text != "-INF" && text != "NAN") std::abort();
        }
    }
    return 0;
}
