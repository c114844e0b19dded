// DOS names as text: drive letters, path components, 8.3 names and the wildcard matching of
// directory listings. Nothing here touches the host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zem::host {

[[nodiscard]] bool isPathSeparator(char c);
[[nodiscard]] std::string upperAscii(std::string_view text);
[[nodiscard]] std::string lowerAscii(std::string_view text);
[[nodiscard]] bool sameIgnoringCase(std::string_view a, std::string_view b);

// True when the name starts with a drive, "X:".
[[nodiscard]] bool hasDrive(std::string_view dosName);
// The last component of a name, without drive or directories.
[[nodiscard]] std::string_view lastComponent(std::string_view dosName);

// Splits "NAME.EXT" at its dot; false when it is no 8.3 name (wildcards allowed when asked).
[[nodiscard]] bool splitDosName(std::string_view component, bool wildcards, std::string_view& name,
                                std::string_view& extension);
// A name or pattern in the 11-character form that DOS compared: name and extension padded with
// blanks, a '*' turned into '?' up to the end of its part.
[[nodiscard]] std::string matchForm(std::string_view name, std::string_view extension);
[[nodiscard]] bool matches(std::string_view patternForm, std::string_view nameForm);
// The components of a DOS path; false when one is empty (two separators in a row, or one at
// the end).
[[nodiscard]] bool splitComponents(std::string_view path,
                                   std::vector<std::string_view>& components);

}  // namespace zem::host
