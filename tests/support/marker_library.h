// A scratch directory, made the current directory for the test's lifetime, holding screen
// libraries in which every listed screen is just its own name on one row: a test then sees which
// screen a program drew without depending on what the real screens look like.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/host/test_host.h"

namespace zem::test {

inline constexpr int kMarkerRow = 3;

class MarkerDirectory {
public:
    MarkerDirectory();
    ~MarkerDirectory();
    MarkerDirectory(const MarkerDirectory&) = delete;
    MarkerDirectory& operator=(const MarkerDirectory&) = delete;

    // Writes a library file whose screens are their names drawn at (kMarkerRow, 1), each on a
    // whole row of its own.
    void writeLibrary(std::string_view fileName, std::initializer_list<std::string_view> screens);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The name a marker screen left on the screen (trailing blanks dropped).
[[nodiscard]] std::string markerOf(const host::ScreenSnapshot& snapshot);

}  // namespace zem::test
