// The duplication dialogue over the launcher's blue screen, and the copy of one file through the
// file services with a 60000-byte buffer. A file that fails keeps its old copy and the next one
// is tried; at the end one line says how many were copied, or which one failed first and why.
#include "menu/duplicate.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "console/keyboard_ops.h"
#include "console/line_editor.h"
#include "console/text_output.h"
#include "menu/launcher_screens.h"

namespace zem::menu {
namespace {

using namespace console;
using host::charKey;

constexpr std::string_view kSectionTitle = " Installation of ZEM program ";
constexpr int kScreenWidth = 80;
// The rows of the questions, the typed answers (which may wrap onto the rows below) and the
// confirmations.
constexpr int kFirstDialogueRow = 13;
constexpr int kLastDialogueRow = 20;
constexpr int kEntryRow = 17;
constexpr int kEntryCol = 37;
constexpr int kConfirmRow = 19;
constexpr int kDriveConfirmCol = 15;
constexpr int kOutcomeRow = 12;
constexpr int kCheckedCol = 16;
// The longest line that is centred: it stays clear of column 80.
constexpr std::size_t kLongestCentredLine = kScreenWidth - 2;

bool isYes(host::Key key) {
    return key == charKey('Y') || key == charKey('y') || key == host::keys::kEnter;
}
bool isNo(host::Key key) {
    return key == charKey('N') || key == charKey('n');
}
bool isExit(host::Key key) {
    return key == charKey('E') || key == charKey('e');
}

int centredColumn(std::size_t length) {
    return (kScreenWidth - static_cast<int>(length)) / 2;
}

// Room from a column to the one before the last, so that a line never reaches the next row.
std::size_t roomFrom(int col) {
    return static_cast<std::size_t>(kScreenWidth - col);
}

// before + typed + after in at most width characters: a typed text too long for the row is
// shown by its last characters after "...", the text itself is kept whole.
std::string fitted(std::string_view before, std::string_view typed, std::string_view after,
                   std::size_t width) {
    constexpr std::string_view kElision = "...";
    std::string line(before);
    if (before.size() + typed.size() + after.size() <= width) {
        line += typed;
    } else {
        const std::size_t fixed = before.size() + kElision.size() + after.size();
        const std::size_t room = width > fixed ? width - fixed : 0;
        line += kElision;
        line += typed.substr(typed.size() - std::min(room, typed.size()));
    }
    line += after;
    return line;
}

void printCentred(int row, const std::string& line) {
    printAt(row, centredColumn(line.size()), line);
}

// The frame both sections share: header, section title and name, the two notes.
void showSectionFrame(int nameCol, std::string_view sectionName) {
    clearTextArea();
    showLauncherHeader();
    printAt(5, centredColumn(kSectionTitle.size()), kSectionTitle);
    printAt(7, nameCol, sectionName);
    setColours(kWhite, kBlue);
    printAt(9, 3, " This program assumes that you are working from within the ZEM directory ");
    printAt(11, 10, " All file operations will be taken from the ZEM root area. ");
}

// Whole rows: a long answer typed before leaves nothing behind.
void blankDialogueRows() {
    for (int row = kFirstDialogueRow; row <= kLastDialogueRow; ++row) {
        printAt(row, 1, std::string(kScreenWidth, ' '));
    }
}

// The Y/N/E line with its blinking braces; returns the first key that means yes, no or exit.
host::Key confirm() {
    constexpr int kRow = 20;
    printAt(kRow, 29, " [ Y es/ N o/ E xit] ");
    setColours(kLightCyan, kBlue);
    printAt(kRow, 32, "Y");
    printAt(kRow, 38, "N");
    printAt(kRow, 43, "E");
    setColours(kWhite + kBlinking, kBlue);
    for (int col : {31, 37, 42}) printAt(kRow, col, "{");
    for (int col : {33, 39, 44}) printAt(kRow, col, "}");
    setColours(kWhite, kBlue);
    printAt(23, 29, " Make your selection.... ");
    twoToneBeep();
    for (;;) {
        const host::Key key = waitKey();
        if (isYes(key) || isNo(key) || isExit(key)) return key;
    }
}

std::string readDrive(std::string_view request) {
    printAt(15, 10, request);
    twoToneBeep();
    printAt(kEntryRow, kEntryCol, " ");
    print(" ");
    return readInputLine();
}

void showDriveConfirmation(const std::string& drive) {
    printAt(kConfirmRow, kDriveConfirmCol,
            fitted(" The drive selected is drive [", drive, "] is this correct? ",
                   roomFrom(kDriveConfirmCol)));
}

// The destination directory as the dialogue shows it: the drive, then the path after a
// backslash, as the path was typed.
std::string destinationDirectoryName(const DuplicationChoices& choices) {
    std::string name = choices.destinationDrive;
    if (!choices.barePath.starts_with('\\')) name += '\\';
    return name + choices.barePath;
}

// A failure in the launcher's message colours on the outcome row.
void showFailure(const std::string& line) {
    setColours(kYellow, kBlack);
    printCentred(kOutcomeRow, line);
    setColours(kWhite, kBlue);
}

// After the ten files: how many were copied and where, or the first one that failed and why.
void showCopyResult(const DuplicationChoices& choices, int copied,
                    const std::optional<std::pair<std::string_view, CopyOutcome>>& firstFailure) {
    setColours(kWhite, kBlue);
    clearTextArea();
    showLauncherHeader();
    const std::string count = " " + std::to_string(copied) + " of " +
                              std::to_string(kInstallSet.size()) + " files copied";
    if (firstFailure) {
        const auto& [name, outcome] = *firstFailure;
        const std::string message = outcome.diskFull ? "DISK FULL" : resultMessage(outcome.result);
        showFailure(fitted(count + "; ", name, ": " + message + " ", kLongestCentredLine));
    } else {
        printCentred(kOutcomeRow, fitted(count + " to ", destinationDirectoryName(choices), ". ",
                                         kLongestCentredLine));
    }
    twoToneBeep();
    launcherPressAnyKey();
}

}  // namespace

void selectDrives(DuplicationChoices& choices) {
    showSectionFrame(25, " Drive specification section ");
    for (;;) {
        setColours(kWhite, kBlue);
        blankDialogueRows();
        setColours(kLightCyan, kBlue);
        choices.sourceDrive =
            readDrive(" Enter the drive letter that you wish to send the files from. ");
        showDriveConfirmation(choices.sourceDrive);
        choices.confirmation = confirm();
        if (isExit(choices.confirmation)) return;
        if (isYes(choices.confirmation)) break;
    }
    for (;;) {
        blankDialogueRows();
        setColours(kWhite, kBlue);
        choices.destinationDrive =
            readDrive(" Enter the drive letter that you wish to send the files to. ");
        showDriveConfirmation(choices.destinationDrive);
        choices.confirmation = confirm();
        if (isExit(choices.confirmation)) return;
        if (isYes(choices.confirmation)) break;
    }
    choices.destinationDrive += ":";
    choices.sourceDrive += ":";
}

void selectPath(DuplicationChoices& choices) {
    showSectionFrame(26, " Path specification section ");
    for (;;) {
        choices.path.clear();
        choices.barePath.clear();
        blankDialogueRows();
        printAt(15, 15, " Enter the path where you wish to send the files. ");
        twoToneBeep();
        printAt(kEntryRow, kEntryCol, "\\");
        choices.path = readInputLine();
        printCentred(kConfirmRow, fitted(" The path selected is path [\\", choices.path,
                                         "] is this correct? ", kLongestCentredLine));
        choices.confirmation = confirm();
        if (isExit(choices.confirmation)) return;
        if (isYes(choices.confirmation)) break;
    }
    if (!choices.path.empty()) {
        choices.barePath = choices.path;
        choices.path += "\\";
    }
}

bool prepareDestination(DuplicationChoices& choices, FileServices& files) {
    selectPath(choices);
    if (isExit(choices.confirmation)) return false;
    const std::string directory = choices.destinationDrive + choices.barePath;

    clearTextArea();
    showLauncherHeader();
    setColours(kWhite, kBlue);
    printAt(12, 3, " Make sure destination and source diskettes are in place at this time!!! ");
    warbleBeep();
    printAt(14, 30, fitted(" Source disk is [", choices.sourceDrive, "]. ", roomFrom(30)));
    printAt(16, 27, fitted(" Destination disk is [", choices.destinationDrive, "].", roomFrom(27)));
    launcherPressAnyKey();

    files.selectDrive(choices.destinationDrive);
    int made = files.makeDirectory(directory);
    // A directory that is there already is the usual answer: it is checked, not made.
    if (made != kFileOk && files.isDirectory(directory)) made = kFileOk;

    clearTextArea();
    showLauncherHeader();
    if (made == kFileOk) {
        printAt(kOutcomeRow, kCheckedCol,
                fitted("Subdirectory/Path created/checked on drive ", choices.destinationDrive, ".",
                       roomFrom(kCheckedCol)));
    } else {
        showFailure(fitted(" <<<< " + resultMessage(made) + " >>>> Subdirectory/Path ",
                           destinationDirectoryName(choices), " not made. ", kLongestCentredLine));
    }
    files.selectDrive(choices.sourceDrive);
    twoToneBeep();
    launcherPressAnyKey();
    return made == kFileOk;
}

CopyOutcome copyProgramFile(FileServices& files, std::string_view sourceName,
                            std::string_view destinationName) {
    clearTextArea();
    printAt(12, 30, " Copying file " + std::string(sourceName));

    std::vector<std::uint8_t> buffer(kCopyBufferBytes);
    FileHandle source = 0;
    FileHandle destination = 0;
    bool sourceOpen = false;
    bool destinationOpen = false;
    CopyOutcome outcome;

    // The steps of one copy; the first failure ends it and stays the result.
    const auto copy = [&]() -> int {
        if (const int result = files.openFile(sourceName, kAccessRead, source); result != 0) {
            return result;
        }
        sourceOpen = true;
        // A destination that is the source itself (the same directory, or a link to the file)
        // already holds the file and is never written.
        if (files.isSameFile(source, destinationName)) return kFileOk;
        if (const int result = files.createFile(destinationName, 0, destination); result != 0) {
            return result;
        }
        destinationOpen = true;
        for (;;) {
            std::size_t count = kCopyBufferBytes;
            if (const int result = files.readBlock(source, 0, buffer, count); result != 0) {
                return result;
            }
            const std::size_t read = count;
            if (const int result = files.writeBlock(destination, 0, buffer, count); result != 0) {
                return result;
            }
            if (count != read) {
                outcome.diskFull = true;
                return kCriticalWriteFault;
            }
            if (read != kCopyBufferBytes) break;
        }
        std::string time = "00:00:00";
        std::string date = "00/00/00";
        if (const int result = files.getFileStamp(source, time, date); result != 0) return result;
        if (const int result = files.setFileStamp(destination, time, date); result != 0) {
            return result;
        }
        return files.copyFileMode(source, destination);
    };

    outcome.result = copy();
    if (sourceOpen) {
        const int closed = files.closeFile(source);
        if (outcome.result == kFileOk) outcome.result = closed;
    }
    if (destinationOpen) {
        // The new file takes the destination's name only when the whole copy went well.
        const int closed = outcome.result == kFileOk ? files.closeFile(destination)
                                                     : files.discardFile(destination);
        if (outcome.result == kFileOk) outcome.result = closed;
    }
    return outcome;
}

void duplicateProgram(FileServices& files) {
    DuplicationChoices choices;
    selectDrives(choices);
    if (choices.confirmation == host::keys::kEnter || isExit(choices.confirmation)) return;
    if (!prepareDestination(choices, files)) return;
    int copied = 0;
    std::optional<std::pair<std::string_view, CopyOutcome>> firstFailure;
    for (std::string_view name : kInstallSet) {
        const CopyOutcome outcome = copyProgramFile(
            files, name, choices.destinationDrive + choices.path + std::string(name));
        if (outcome.result == kFileOk) {
            ++copied;
        } else if (!firstFailure) {
            firstFailure.emplace(name, outcome);
        }
    }
    showCopyResult(choices, copied, firstFailure);
}

}  // namespace zem::menu
