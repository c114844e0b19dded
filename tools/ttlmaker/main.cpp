// ttlmaker: writes the two title picture files from the readable art.
//   ttlmaker ART EGA_FILE CGA_FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ttlmaker/title_art.h"

namespace {

// Truncates any existing file, so a shorter picture never keeps stale trailing bytes.
bool writeFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),  // NOLINT: bytes as chars
              static_cast<std::streamsize>(bytes.size()));
    // Closing before testing the stream also catches a failed flush of buffered bytes, not only a
    // failed open or write.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly three operands: the art text, the EGA output path and the CGA output path.
    if (argc != 4) {
        std::fprintf(stderr, "usage: ttlmaker ART EGA_FILE CGA_FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ttlmaker: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    // Reads the whole file into one string because parseArt takes the complete text at once.
    text << in.rdbuf();
    zem::ttlmaker::BitImage art;
    std::string error;
    if (!zem::ttlmaker::parseArt(text.str(), art, error)) {
        std::fprintf(stderr, "ttlmaker: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The CGA file is written only if the EGA write succeeded, so a failure can leave the EGA file
    // written and the CGA file untouched.
    if (!writeFile(argv[2], zem::ttlmaker::egaPictureFile(art)) ||
        !writeFile(argv[3], zem::ttlmaker::cgaPictureFile(art))) {
        std::fprintf(stderr, "ttlmaker: cannot write the picture files\n");
        return 1;
    }
    return 0;
}
