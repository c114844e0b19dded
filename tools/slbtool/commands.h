// slbtool's two commands: compiling screen sources into a library, and showing the screens of
// a library as text (optionally with ANSI colours) for review.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zem::slbtool {

// slbtool build OUTPUT SOURCE...; returns the exit status, messages go to err.
int buildLibraryFile(const std::string& output, const std::vector<std::string>& sources,
                     std::ostream& err);
// slbtool dump [--ansi] LIBRARY [NAME...]; every screen when no names are given.
int dumpLibraryFile(const std::string& library, const std::vector<std::string>& names, bool ansi,
                    std::ostream& out, std::ostream& err);

}  // namespace zem::slbtool
