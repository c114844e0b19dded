// Writing an output file whole: the bytes go to a new file in the same directory, which takes
// the name (in place of an older file of that name) only once everything is on the disk. A
// failure at any point leaves the older file as it was and nothing new behind.
#pragma once

#include <string>
#include <string_view>

namespace zem::report {

// Returns 0, or the errno value of the step that failed. An older file keeps its permissions;
// a new one gets those of any new file (0666 less the umask).
[[nodiscard]] int writeFileWhole(const std::string& path, std::string_view bytes);

}  // namespace zem::report
