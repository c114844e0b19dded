// Numbers in a fixed field described by a pattern, as the results screen prints its loads, air
// flows and tons: rounding, digit grouping, and the forms of a number too wide for its field.
#include "console/pattern_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zem::console {
namespace {

struct FieldShape {
    std::size_t width = 0;
    int decimals = 0;
    bool hasPoint = false;
    bool grouped = false;
};

FieldShape shapeOf(std::string_view pattern) {
    FieldShape shape;
    for (const char c : pattern) {
        if (c != '#' && c != ',' && c != '.') continue;
        ++shape.width;
        if (c == '.') {
            shape.hasPoint = true;
        } else if (c == '#' && shape.hasPoint) {
            ++shape.decimals;
        } else if (c == ',' && !shape.hasPoint) {
            shape.grouped = true;
        }
    }
    return shape;
}

// A non-negative decimal number 0.d1d2d3... x 10^exponent; no leading zeros in digits, and no
// digits at all for zero. Digits past the end are zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;

    [[nodiscard]] char digitAt(int index) const {
        if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
        return digits[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] bool isZero() const { return digits.empty(); }
};

// A finite double is a whole multiple of its lowest bit, 2^(e - 53) for a value of 2^(e - 1) or
// more, and of 2^-1074 at the least; 2^-k has exactly k digits after the point. With that many
// fraction digits the decimal expansion is exact.
constexpr int kMantissaBits = std::numeric_limits<double>::digits;  // 53
constexpr int kMostFractionDigits = 1074;
constexpr int kMostIntegerDigits = 309;

int exactFractionDigits(double magnitude) {
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    return std::clamp(kMantissaBits - binaryExponent, 0, kMostFractionDigits);
}

// The exact decimal expansion of a finite magnitude >= 0.
Decimal exactDecimal(double magnitude) {
    std::array<char, kMostIntegerDigits + 1 + kMostFractionDigits + 16> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::fixed, exactFractionDigits(magnitude));
    // All digits, before and after the point, and where the point stood among them.
    std::string allDigits;
    int pointPosition = -1;
    for (const char* p = text.data(); p != result.ptr; ++p) {
        if (*p == '.') {
            pointPosition = static_cast<int>(allDigits.size());
        } else {
            allDigits.push_back(*p);
        }
    }
    if (pointPosition < 0) pointPosition = static_cast<int>(allDigits.size());
    const auto first = allDigits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    const auto last = allDigits.find_last_not_of('0');
    Decimal decimal;
    decimal.digits = allDigits.substr(first, last - first + 1);
    decimal.exponent = pointPosition - static_cast<int>(first);
    return decimal;
}

// Keeps the first `keep` digits, rounding half away from zero: the first digit dropped decides,
// so an exact half (5 followed by nothing) goes up like anything above it.
Decimal roundToDigits(Decimal decimal, int keep) {
    if (keep < 0) return {};
    if (keep >= static_cast<int>(decimal.digits.size())) return decimal;
    const bool roundUp = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        auto position = decimal.digits.size();
        while (position > 0 && decimal.digits[position - 1] == '9') --position;
        decimal.digits.resize(position);
        if (position == 0) {
            decimal.digits = "1";
            ++decimal.exponent;
        } else {
            ++decimal.digits[position - 1];
        }
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
    if (decimal.digits.empty()) return {};
    return decimal;
}

// The rounded number in fixed notation, with or without commas between groups of three digits.
std::string fixedText(const Decimal& rounded, bool negative, const FieldShape& shape,
                      bool grouped) {
    std::string text;
    if (negative) text.push_back('-');
    const int integerDigits = rounded.exponent > 0 ? rounded.exponent : 0;
    if (integerDigits == 0) text.push_back('0');
    for (int i = 0; i < integerDigits; ++i) {
        if (grouped && i > 0 && (integerDigits - i) % 3 == 0) text.push_back(',');
        text.push_back(rounded.digitAt(i));
    }
    if (shape.hasPoint) text.push_back('.');
    for (int i = 0; i < shape.decimals; ++i) text.push_back(rounded.digitAt(rounded.exponent + i));
    return text;
}

// The number in scientific notation with `fractionDigits` digits after the mantissa's point:
// "1.23E+09", "-1E+38".
std::string scientificText(const Decimal& exact, bool negative, int fractionDigits) {
    const Decimal rounded = roundToDigits(exact, 1 + fractionDigits);
    std::string text;
    if (negative) text.push_back('-');
    text.push_back(rounded.digitAt(0));
    if (fractionDigits > 0) text.push_back('.');
    for (int i = 1; i <= fractionDigits; ++i) text.push_back(rounded.digitAt(i));
    const int power = rounded.exponent - 1;
    text.push_back('E');
    text.push_back(power < 0 ? '-' : '+');
    std::string powerDigits = std::to_string(power < 0 ? -power : power);
    if (powerDigits.size() < 2) powerDigits.insert(0, "0");
    return text + powerDigits;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string formatWithPattern(double value, std::string_view pattern) {
    const FieldShape shape = shapeOf(pattern);
    if (!std::isfinite(value)) return std::string(shape.width, '*');

    const Decimal exact = exactDecimal(std::fabs(value));
    const Decimal rounded = roundToDigits(exact, exact.exponent + shape.decimals);
    // A number that rounds to zero shows no sign.
    const bool negative = std::signbit(value) && !rounded.isZero();

    if (shape.grouped) {
        const std::string text = fixedText(rounded, negative, shape, true);
        if (text.size() <= shape.width) return rightAligned(text, shape.width);
    }
    const std::string plain = fixedText(rounded, negative, shape, false);
    if (plain.size() <= shape.width) return rightAligned(plain, shape.width);

    // Too wide for the fixed forms. Zero has no scientific form; it only overflows a field too
    // narrow for a single digit.
    if (exact.isZero()) return std::string(shape.width, '*');
    for (int fractionDigits = static_cast<int>(shape.width); fractionDigits >= 0;
         --fractionDigits) {
        const std::string text = scientificText(exact, std::signbit(value), fractionDigits);
        if (text.size() <= shape.width) return rightAligned(text, shape.width);
    }
    return std::string(shape.width, '*');
}

}  // namespace zem::console
