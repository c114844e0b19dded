// Numbers and texts as the reports write them.
#include "report/text_forms.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "console/host/cp437.h"
#include "console/number_text.h"
#include "console/pattern_format.h"

namespace zem::report {
namespace {

constexpr std::string_view kNone = "-";

// Only space characters are stripped, not tabs. A text of nothing but spaces gives an empty
// string, and last - first + 1 is the length of the part kept.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Writes one byte as four characters with upper-case hex digits, so 0x1B becomes \x1B.
void appendEscaped(std::string& out, unsigned char byte) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    out += "\\x";
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0xF]);
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text) {
    // The text must not be empty, and shownName calls this only while its rest is non-empty. Lead
    // bytes 0xC0, 0xC1 and 0xF5 to 0xFF fall to the last branch, which rules out two-byte overlong
    // forms and anything past U+10FFFF's range of leads.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For example, C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9, with a length of 2.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool overlong =
        (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Code points 0x80 to 0x9F count as invalid here, so shownName escapes their bytes one by one,
    // just like ASCII controls.
    const bool c1Control = codePoint >= 0x80 && codePoint < 0xA0;
    if (overlong || surrogate || c1Control || codePoint > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string shortestText(float value) {
    // to_chars would write lower-case nan or inf, so the upper-case forms are chosen first.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    char text[32];
    // With no format or precision, to_chars gives the shortest form that reads back to the same
    // float, and 32 bytes holds any of them.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return {text, result.ptr};
}

std::string readableNumber(float value) {
    std::string text = console::numberText(value);
    // The console text drops the zero before a point, so .07 becomes 0.07 and -.5 becomes -0.5.
    if (text.starts_with('.')) text.insert(0, "0");
    if (text.starts_with("-.")) text.insert(1, "0");
    return text;
}

std::string patternNumber(double value, std::string_view pattern) {
    // The formatter pads its result to the pattern's field width, and trimming leaves only the
    // sign, digits and separators.
    return trimmed(console::formatWithPattern(value, pattern));
}

std::string groupedWhole(std::optional<std::int64_t> value) {
    if (!value) return std::string(kNone);
    // Whole loads stay below 2^53 in size, so the negation cannot overflow.
    const std::string digits = std::to_string(*value < 0 ? -*value : *value);
    std::string text = *value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that starts a group of three, counted from the right. For
        // 1234567 (7 digits), i = 1 and i = 4 qualify, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

std::string percentText(std::optional<double> percent) {
    if (!percent || !std::isfinite(*percent)) return std::string(kNone);
    char text[64];
    // %% writes a literal percent sign after the space.
    std::snprintf(text, sizeof text, "%.1f %%", *percent);
    // A share that rounds to zero from below reads 0.0, not -0.0.
    return std::string_view(text).starts_with("-0.0 ") ? std::string("0.0 %") : text;
}

std::string recordText(std::string_view cp437) {
    return trimmed(host::cp437ToUtf8(cp437));
}

std::string shownName(std::string_view name) {
    std::string out;
    while (!name.empty()) {
        const auto byte = static_cast<unsigned char>(name[0]);
        const std::size_t length = utf8SequenceLength(name);
        // The backslash is escaped too, as \x5C, so that an escape in the output can never be
        // mistaken for a name that held those four characters. Bytes below 0x20 and 0x7F pass the
        // UTF-8 check as one-byte sequences, so they are tested apart.
        if (length == 0 || byte < 0x20 || byte == 0x7F || byte == '\\') {
            appendEscaped(out, byte);
            // A bad byte is escaped alone and the scan resumes at the next byte, so C2 85 becomes
            // \xC2\x85.
            name.remove_prefix(1);
        } else {
            out += name.substr(0, length);
            name.remove_prefix(length);
        }
    }
    return out;
}

}  // namespace zem::report
