// DOS names as text.
#include "console/host/dos_names.h"

#include <algorithm>

namespace zem::host {
namespace {

constexpr std::size_t kDosNameLength = 8;
constexpr std::size_t kDosExtensionLength = 3;
// Characters refused in a name or an extension. The list includes '.', so in "A.B.C" the extension
// "B.C" fails. It also includes the blank, which matchForm uses as padding. Bytes below 32 are
// refused separately.
constexpr std::string_view kRefusedInNames = "\"*+,/:;<=>?[\\]| .";

char upper(char c) {
    // Only ASCII letters change. CP437 bytes above 127 stay as they are in both case conversions.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A name or extension part: only characters DOS takes in a name; wildcards where allowed.
bool isNamePart(std::string_view part, std::size_t longest, bool wildcards) {
    if (part.size() > longest) return false;
    return std::all_of(part.begin(), part.end(), [wildcards](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (wildcards && (c == '*' || c == '?')) return true;
        // The cast to unsigned keeps CP437 bytes 128-255 above 32, so they are accepted.
        return byte >= 32 && kRefusedInNames.find(c) == std::string_view::npos;
    });
}

}  // namespace

bool isPathSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upper(c);
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

bool hasDrive(std::string_view dosName) {
    return dosName.size() >= 2 && dosName[1] == ':';
}

std::string_view lastComponent(std::string_view dosName) {
    // The drive goes first, so "A:X.ZEM" gives "X.ZEM" even without a separator.
    if (hasDrive(dosName)) dosName.remove_prefix(2);
    const auto separator = std::find_if(dosName.rbegin(), dosName.rend(), isPathSeparator);
    // This is the offset just past the last separator: "JOBS\X.ZEM" gives 5 and "X.ZEM". With no
    // separator it is 0 and the whole name.
    return dosName.substr(static_cast<std::size_t>(dosName.rend() - separator));
}

bool splitDosName(std::string_view component, bool wildcards, std::string_view& name,
                  std::string_view& extension) {
    const std::size_t dot = component.find('.');
    // Without a dot the extension is empty; "FOO." also gives an empty extension. ".ZEM" has an
    // empty name and is refused.
    name = component.substr(0, dot);
    extension = dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
    return !name.empty() && isNamePart(name, kDosNameLength, wildcards) &&
           isNamePart(extension, kDosExtensionLength, wildcards);
}

std::string matchForm(std::string_view name, std::string_view extension) {
    std::string form;
    const auto add = [&form](std::string_view part, std::size_t width) {
        std::size_t used = 0;
        for (char c : part) {
            if (c == '*') {
                form.append(width - used, '?');
                used = width;
                break;
            }
            form.push_back(upper(c));
            ++used;
        }
        form.append(width - used, ' ');
    };
    add(name, kDosNameLength);
    add(extension, kDosExtensionLength);
    return form;
}

bool matches(std::string_view patternForm, std::string_view nameForm) {
    // Both forms come from matchForm at 11 characters. A '?' matches any byte, a blank included.
    return std::equal(patternForm.begin(), patternForm.end(), nameForm.begin(),
                      [](char p, char n) { return p == '?' || p == n; });
}

bool splitComponents(std::string_view path, std::vector<std::string_view>& components) {
    components.clear();
    // An empty path has no components and is valid.
    if (path.empty()) return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < path.size() && !isPathSeparator(path[end])) ++end;
        // A leading separator also yields an empty first component here, so callers pass paths
        // without the root's separator.
        if (end == start) return false;
        components.push_back(path.substr(start, end - start));
        if (end == path.size()) return true;
        start = end + 1;
    }
}

}  // namespace zem::host
