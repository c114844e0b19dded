// Program duplication: the dialogue that names a source drive, a destination drive and a path,
// then makes the destination directory and copies the install set into it file by file, each
// copy keeping its source's date and time, and says how many files were copied.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/host/keys.h"
#include "menu/file_services.h"

namespace zem::menu {

// The install set, in the order it is copied, by the names it has in the program's directory.
inline constexpr std::array<std::string_view, 10> kInstallSet = {
    "zem",         "zemcalc",      "zemmenu",      "zemttleg.ttl", "zemttlcg.ttl",
    "diagnos.zem", "diagnosc.zem", "zemscrns.slb", "zemhlp.slb",   "read.me",
};

// Bytes moved by one read and one write of a copy.
inline constexpr std::size_t kCopyBufferBytes = 60000;

// What the user named in the dialogue.
struct DuplicationChoices {
    std::string sourceDrive;       // a colon is appended once the drives are accepted
    std::string destinationDrive;  // likewise
    std::string path;              // with a backslash appended when accepted and not empty
    std::string barePath;          // the accepted path without that backslash
    host::Key confirmation{};      // the last key of a Y/N/E confirmation
};

// How one file copy ended.
struct CopyOutcome {
    int result = kFileOk;   // the first failure's result code; kFileOk when the file is there
    bool diskFull = false;  // the destination took fewer bytes than it was given
};

// The whole dialogue from the main menu; always returns to it.
void duplicateProgram(FileServices& files);

// The drive section; the confirmation key tells how it ended (Y, y or Enter: accepted).
void selectDrives(DuplicationChoices& choices);
// The path section.
void selectPath(DuplicationChoices& choices);
// The path section, the diskette reminder, the destination directory and the drive changes.
// True when the destination directory is there to copy into; false when the user left, or
// after the message of a directory that could not be made or reached.
[[nodiscard]] bool prepareDestination(DuplicationChoices& choices, FileServices& files);
// The copying screen and one file copy. A destination that already is the source file (the
// same directory, or a link to the file) is left alone and counts as copied; a copy that fails
// leaves the destination's old file as it was.
CopyOutcome copyProgramFile(FileServices& files, std::string_view sourceName,
                            std::string_view destinationName);

}  // namespace zem::menu
