// Key notation: characters and braced key names to PC key values.
#include "console/host/key_notation.h"

#include <stdexcept>
#include <string>

namespace zem::host {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Searched in order by exact, case-sensitive name: {enter} or {ESC} is not found and throws.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", keys::kEnter},   {"Esc", keys::kEscape},  {"Backspace", keys::kBackspace},
    {"Tab", keys::kTab},       {"F1", keys::kF1},       {"F2", keys::kF2},
    {"F3", keys::kF3},         {"F4", keys::kF4},       {"F5", keys::kF5},
    {"F6", keys::kF6},         {"F7", keys::kF7},       {"F8", keys::kF8},
    {"F9", keys::kF9},         {"F10", keys::kF10},     {"Home", keys::kHome},
    {"End", keys::kEnd},       {"Up", keys::kUp},       {"Down", keys::kDown},
    {"Left", keys::kLeft},     {"Right", keys::kRight}, {"PgUp", keys::kPageUp},
    {"PgDn", keys::kPageDown}, {"Ins", keys::kInsert},  {"Del", keys::kDelete},
};

constexpr std::string_view kCtrlPrefix = "Ctrl+";

Key namedKey(std::string_view name) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) return named.key;
    }
    // Ctrl and a letter: the control character of that letter (Ctrl+A is 1).
    if (name.size() == kCtrlPrefix.size() + 1 && name.starts_with(kCtrlPrefix)) {
        const char letter = name.back();
        if (letter >= 'A' && letter <= 'Z') {
            return Key{static_cast<std::uint8_t>(letter - 'A' + 1), 0};
        }
    }
    throw std::invalid_argument("unknown key name {" + std::string(name) + "}");
}

}  // namespace

std::vector<Key> keysFromNotation(std::string_view text) {
    std::vector<Key> keys;
    // Each character yields at most one key, so the text length bounds the count.
    keys.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Any other character, a lone '}' included, is its own key.
        if (text[i] != '{') {
            keys.push_back(charKey(text[i]));
            continue;
        }
        // "{{" is the escape for a literal '{' and consumes both characters.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            keys.push_back(charKey('{'));
            ++i;
            continue;
        }
        // The name runs to the first '}' after the opening brace: "a{Enter}" gives 'a' then Enter,
        // and "{}" gives an empty name, which throws. The loop resumes after the '}'.
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("unclosed key name in \"" + std::string(text) + "\"");
        }
        keys.push_back(namedKey(text.substr(i + 1, close - i - 1)));
        i = close;
    }
    return keys;
}

}  // namespace zem::host
