// Files named by host path, for the program's batch mode, which works on a Unix command line
// rather than on DOS drives: reading a file whole, telling whether two names are one file, and
// the standard output. Every failure is reported as the host's errno value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zem::host {

// Reads a file at a host path: at most maxBytes + 1 bytes, so that the caller can tell a file
// that is too large. Returns 0 or the errno value of the failure.
[[nodiscard]] int readHostFile(const std::string& path, std::size_t maxBytes,
                               std::string& contents);

// True when both host paths name one existing file (links followed).
[[nodiscard]] bool isSameHostFile(const std::string& first, const std::string& second);

// True when the standard output is a terminal.
[[nodiscard]] bool standardOutputIsTerminal();

// Writes all the bytes to the standard output; 0 or the errno value of the failure.
[[nodiscard]] int writeStandardOutput(std::string_view bytes);

}  // namespace zem::host
