// A place on the 80 x 25 screen where a program prints a text: a run of cells on one row. Tests
// name the places they read; the screen-library check keeps them blank in the screens' pictures.
#pragma once

namespace zem::host {

struct ScreenPlace {
    int row = 1;  // 1-based
    int col = 1;  // 1-based
    int length = 0;
    constexpr bool operator==(const ScreenPlace&) const = default;
};

}  // namespace zem::host
