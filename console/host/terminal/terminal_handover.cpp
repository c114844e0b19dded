// The hand-over variable: "<pid>:<terminal device>:<modes as hex bytes>:<size request>", the
// size request being "-" or "<rows>x<cols>><rows>x<cols>" (from the original to the requested).
#include "console/host/terminal/terminal_handover.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zem::host {
namespace {

// Lowercase only: parseModes rejects uppercase hex digits and accepts just what encodeHandover
// writes.
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kLargestWindowSide = 9999;  // rows or columns; anything larger is not ours

// Always yields at least one part: empty text gives one empty part and a trailing separator an
// empty last part, so "a:b:" splits into three.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: empty text, a leading plus sign or space, trailing
    // characters or a value out of range of Number all give nothing.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<WindowSize> parseSize(std::string_view text) {
    const auto parts = split(text, 'x');
    // Exactly one x is allowed: "25x80" gives 25 rows and 80 columns, while "25x80x2" or "0x80"
    // give nothing.
    if (parts.size() != 2) return std::nullopt;
    const auto rows = parseNumber<int>(parts[0]);
    const auto cols = parseNumber<int>(parts[1]);
    if (!rows || !cols || *rows <= 0 || *cols <= 0 || *rows > kLargestWindowSide ||
        *cols > kLargestWindowSide) {
        return std::nullopt;
    }
    return WindowSize{*rows, *cols};
}

std::string sizeText(WindowSize size) {
    return std::to_string(size.rows) + "x" + std::to_string(size.cols);
}

std::optional<termios> parseModes(std::string_view text) {
    termios modes{};
    std::array<unsigned char, sizeof(termios)> bytes{};
    // Exactly two lowercase hex digits per byte of termios; the decoded bytes are copied into the
    // struct as they stand.
    if (text.size() != 2 * bytes.size()) return std::nullopt;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto high = kHexDigits.find(text[2 * i]);
        const auto low = kHexDigits.find(text[2 * i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    std::memcpy(&modes, bytes.data(), bytes.size());
    return modes;
}

std::optional<dev_t> standardInputTerminal() {
    struct stat status {};
    // st_rdev names the device standard input is open on; when fstat fails there is nothing to
    // match against.
    if (fstat(STDIN_FILENO, &status) != 0) return std::nullopt;
    return status.st_rdev;
}

}  // namespace

std::string encodeHandover(const TerminalHandover& handover, pid_t process, dev_t terminal) {
    std::string text = std::to_string(process) + ":" + std::to_string(terminal) + ":";
    std::array<unsigned char, sizeof(termios)> bytes{};
    // The raw bytes of the termios are written as two hex digits each, high half first, so byte
    // 0x3a becomes "3a".
    std::memcpy(bytes.data(), &handover.shellModes, bytes.size());
    for (const unsigned char byte : bytes) {
        text.push_back(kHexDigits[byte >> 4]);
        text.push_back(kHexDigits[byte & 0x0F]);
    }
    text += ":";
    if (handover.sizeRequest) {
        text += sizeText(handover.sizeRequest->original) + ">" +
                sizeText(handover.sizeRequest->requested);
    } else {
        text += "-";
    }
    return text;
}

std::optional<TerminalHandover> decodeHandover(std::string_view text, pid_t process,
                                               dev_t terminal) {
    const auto fields = split(text, ':');
    // Any extra colon, in the size part or elsewhere, changes the field count and rejects the
    // text.
    if (fields.size() != 4) return std::nullopt;
    // A field that fails to parse compares unequal to the expected process or terminal, so it is
    // rejected just as a mismatch is.
    if (parseNumber<pid_t>(fields[0]) != process || parseNumber<dev_t>(fields[1]) != terminal) {
        return std::nullopt;
    }
    const auto modes = parseModes(fields[2]);
    if (!modes) return std::nullopt;
    TerminalHandover handover{*modes, std::nullopt};
    // "-" means no size request; anything else must be two sizes joined by one >.
    if (fields[3] == "-") return handover;
    const auto sizes = split(fields[3], '>');
    if (sizes.size() != 2) return std::nullopt;
    const auto original = parseSize(sizes[0]);
    const auto requested = parseSize(sizes[1]);
    if (!original || !requested) return std::nullopt;
    handover.sizeRequest = SizeRequest{*original, *requested};
    return handover;
}

std::optional<TerminalHandover> takeHandoverFromEnvironment() {
    const char* text = std::getenv(kHandoverVariable);
    if (text == nullptr) return std::nullopt;
    // The text is copied before the variable is removed, as unsetenv can free the string getenv
    // returned; the variable is cleared even when decoding then fails.
    const std::string copy = text;
    clearHandoverFromEnvironment();
    const auto terminal = standardInputTerminal();
    if (!terminal) return std::nullopt;
    return decodeHandover(copy, getpid(), *terminal);
}

void putHandoverInEnvironment(const TerminalHandover& handover) {
    const auto terminal = standardInputTerminal();
    // Without a device for standard input nothing is put in the environment; otherwise an earlier
    // value is overwritten.
    if (!terminal) return;
    setenv(kHandoverVariable, encodeHandover(handover, getpid(), *terminal).c_str(), 1);
}

void clearHandoverFromEnvironment() {
    unsetenv(kHandoverVariable);
}

}  // namespace zem::host
