// The readable source of one library screen (.scr): its name, position, the picture as UTF-8
// text, the picture of colour letters with their legend, and the cells the programs print over.
// The format is described in screens/README.md.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/slb_writer.h"

namespace zem::slb {

// Cells a program prints over: they must be blank (a space) in the picture.
struct BlankRun {
    int row = 1;  // console row and column, 1-based
    int col = 1;
    int length = 1;
    int line = 0;  // source line, for messages
};

struct ScreenSource {
    std::string name;  // as written; the library stores storedName(name)
    int line = 0;      // line of the screen directive
    ScreenPicture picture;
    std::vector<BlankRun> blanks;
};

// A fault in a source, with its place: what() reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

// Parses and checks one source; throws SourceError.
[[nodiscard]] ScreenSource parseScreenSource(std::string_view text, const std::string& fileName);

}  // namespace zem::slb
