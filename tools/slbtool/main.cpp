// slbtool: builds screen libraries from their readable sources and dumps them back as text.
#include <iostream>
#include <string>
#include <vector>

#include "tools/slbtool/commands.h"

namespace {

// Exit status returned for every malformed command line.
constexpr int kUsageStatus = 2;

int usage() {
    std::cerr << "usage: slbtool build OUTPUT.slb SOURCE.scr...\n"
                 "       slbtool dump [--ansi] LIBRARY.slb [NAME...]\n";
    return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args holds only the command word and its operands.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "build") {
        // build needs the output path plus at least one source; "build out.slb" alone leaves one
        // argument here and prints usage.
        if (args.size() < 2) return usage();
        const std::string output = args.front();
        return zem::slbtool::buildLibraryFile(output, {args.begin() + 1, args.end()}, std::cerr);
    }
    if (command == "dump") {
        bool ansi = false;
        // --ansi counts only directly after "dump"; placed after the library path it is passed on
        // as a name.
        if (!args.empty() && args.front() == "--ansi") {
            ansi = true;
            args.erase(args.begin());
        }
        if (args.empty()) return usage();
        const std::string library = args.front();
        // Any names after the library path go to dumpLibraryFile, and the list may be empty.
        return zem::slbtool::dumpLibraryFile(library, {args.begin() + 1, args.end()}, ansi,
                                             std::cout, std::cerr);
    }
    return usage();
}
