// Program duplication: the dialogue that names a source drive, a destination drive and a path,
// then makes the destination directory and copies the install set into it file by file, each
// copy keeping its source's date and time.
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

// The whole dialogue from the main menu; always returns to it.
void duplicateProgram(FileServices& files);

// The drive section; the confirmation key tells how it ended (Y, y or Enter: accepted).
void selectDrives(DuplicationChoices& choices);
// The path section.
void selectPath(DuplicationChoices& choices);
// The path section, the diskette reminder, the destination directory and the drive changes.
void prepareDestination(DuplicationChoices& choices, FileServices& files);
// The copying screen and one file copy; returns the copy's result code (never shown).
int copyProgramFile(FileServices& files, std::string_view sourceName,
                    std::string_view destinationName);

}  // namespace zem::menu
