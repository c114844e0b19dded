// The console's number text and number reader. Digits come from the exact decimal value of the
// float, so rounding to seven digits never suffers a second rounding on the way.
#include "console/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zem::console {
namespace {

constexpr int kSignificantDigits = 7;
// Enough fraction digits to write any float exactly (the longest needs 112 significant digits).
constexpr int kExactFractionDigits = 120;
// Typed exponents are capped here; anything this large is out of range whatever the digits.
constexpr long kExponentCap = 100000;

struct Decimal {
    std::string digits;  // significant digits, no leading or trailing zeros
    int lastDigitPower;  // the power of ten of the last digit
};

// The magnitude rounded to seven significant digits, half up, trailing zeros removed.
Decimal roundToSevenDigits(double magnitude) {
    char buffer[kExactFractionDigits + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kExactFractionDigits);
    const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t exponentAt = written.find('e');
    std::string exact;
    for (char c : written.substr(0, exponentAt)) {
        if (c != '.') exact += c;
    }
    int firstDigitPower = std::atoi(std::string(written.substr(exponentAt + 1)).c_str());

    std::string kept = exact.substr(0, kSignificantDigits);
    const bool roundUp = exact.size() > kSignificantDigits && exact[kSignificantDigits] >= '5';
    if (roundUp) {
        int i = kSignificantDigits - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++firstDigitPower;
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    const int n = static_cast<int>(kept.size());
    return Decimal{kept, firstDigitPower - (n - 1)};
}

std::string twoOrThreeDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

std::string magnitudeText(double magnitude) {
    if (magnitude == 0) return "0";
    const auto [d, e] = roundToSevenDigits(magnitude);
    const int n = static_cast<int>(d.size());
    if (std::abs(e) <= kSignificantDigits && e + n <= kSignificantDigits) {
        if (e >= 0) return d + std::string(static_cast<std::size_t>(e), '0');
        const int wholeDigits = e + n;
        if (wholeDigits > 0) {
            const auto split = static_cast<std::size_t>(wholeDigits);
            return d.substr(0, split) + "." + d.substr(split);
        }
        return "." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + d;
    }
    const int exponent = e + n - 1;
    std::string text(1, d[0]);
    if (n > 1) text += "." + d.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    text += twoOrThreeDigits(std::abs(exponent));
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string numberText(float value) {
    if (std::isnan(value)) return "NAN";
    const std::string sign = value < 0 ? "-" : "";
    if (std::isinf(value)) return sign + "INF";
    return sign + magnitudeText(std::fabs(static_cast<double>(value)));
}

std::string formatNumber(float value) {
    const std::string text = numberText(value);
    if (value < 0) return text + " ";
    return " " + text + " ";
}

float readLeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string wholeDigits;
    std::string fractionDigits;
    while (i < text.size() && isDigit(text[i])) wholeDigits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) fractionDigits += text[i++];
    }
    if (wholeDigits.empty() && fractionDigits.empty()) return 0.0F;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i++] == '-';
        }
        while (i < text.size() && isDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i++] - '0'), kExponentCap);
        }
        if (exponentNegative) exponent = -exponent;
    }

    const std::size_t firstNonZero = wholeDigits.find_first_not_of('0');
    const std::size_t firstNonZeroFraction = fractionDigits.find_first_not_of('0');
    if (firstNonZero == std::string::npos && firstNonZeroFraction == std::string::npos) {
        return 0.0F;
    }
    // The power of ten of the leading non-zero digit decides which way a value out of range
    // went.
    const long leadingPower =
        firstNonZero != std::string::npos
            ? static_cast<long>(wholeDigits.size() - firstNonZero) - 1 + exponent
            : -static_cast<long>(firstNonZeroFraction) - 1 + exponent;

    const std::string normalised = (wholeDigits.empty() ? "0" : wholeDigits) + "." +
                                   fractionDigits + "e" + std::to_string(exponent);
    float magnitude = 0;
    const auto result =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range || std::isinf(magnitude)) {
        magnitude = leadingPower > 0 ? FLT_MAX : 0.0F;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace zem::console
