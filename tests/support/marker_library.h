// A scratch directory, made the current directory for the test's lifetime, holding screen
// libraries in which every listed screen is just its own name on one row: a test then sees which
// screen a program drew without depending on what the real screens look like.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/test_host.h"
#include "tests/support/scratch_directory.h"

namespace zem::test {

// The row of the marker screens, unless a test needs that row for what the program draws.
inline constexpr int kMarkerRow = 3;

class MarkerDirectory : public ScratchDirectory {
public:
    // Writes a library file whose screens are their names drawn at (row, 1), each on a whole row
    // of its own.
    void writeLibrary(std::string_view fileName, std::initializer_list<std::string_view> screens,
                      int row = kMarkerRow);
};

// The name a marker screen drawn on the row left on the screen (trailing blanks dropped). Only
// the first width columns are read where the program draws on the rest of the row.
[[nodiscard]] std::string markerOf(const host::ScreenSnapshot& snapshot, int row = kMarkerRow,
                                   int width = host::kScreenCols);
// The marker of each screen, in order: the screens a program drew at its waits for a key.
[[nodiscard]] std::vector<std::string> markersOf(const std::vector<host::ScreenSnapshot>& screens,
                                                 int row = kMarkerRow,
                                                 int width = host::kScreenCols);

}  // namespace zem::test
