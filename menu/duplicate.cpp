// The duplication dialogue over the launcher's blue screen, and the copy of one file through the
// file services with a 60000-byte buffer. No file error is shown: a file that fails is left as
// far as it got and the next one is tried.
#include "menu/duplicate.h"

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
constexpr std::array kDialogueRows = {13, 14, 15, 17, 19, 20};
constexpr int kBlankedWidth = 76;
constexpr int kEntryRow = 17;
constexpr int kEntryCol = 37;
constexpr int kConfirmRow = 19;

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

void blankDialogueRows() {
    for (int row : kDialogueRows) printAt(row, 1, std::string(kBlankedWidth, ' '));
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

// The path confirmation, centred on row 19. A path too long for the row is shown by its last
// characters after "...", the line then starting at column 1; the path itself is kept whole.
void showPathConfirmation(const std::string& path) {
    constexpr std::string_view kBefore = " The path selected is path [\\";
    constexpr std::string_view kAfter = "] is this correct? ";
    constexpr std::size_t kLongestLine = kScreenWidth - 2;
    constexpr std::string_view kElision = "...";
    std::string shown = path;
    if (kBefore.size() + path.size() + kAfter.size() > kLongestLine) {
        const std::size_t room = kLongestLine - kBefore.size() - kAfter.size() - kElision.size();
        shown = std::string(kElision) + path.substr(path.size() - room);
    }
    const std::string line = std::string(kBefore) + shown + std::string(kAfter);
    printAt(kConfirmRow, centredColumn(line.size()), line);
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
        printAt(kConfirmRow, 15,
                " The drive selected is drive [" + choices.sourceDrive + "] is this correct? ");
        choices.confirmation = confirm();
        if (isExit(choices.confirmation)) return;
        if (isYes(choices.confirmation)) break;
    }
    for (;;) {
        blankDialogueRows();
        setColours(kWhite, kBlue);
        choices.destinationDrive =
            readDrive(" Enter the drive letter that you wish to send the files to. ");
        printAt(
            kConfirmRow, 15,
            " The drive selected is drive [" + choices.destinationDrive + "] is this correct? ");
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
        showPathConfirmation(choices.path);
        choices.confirmation = confirm();
        if (isExit(choices.confirmation)) return;
        if (isYes(choices.confirmation)) break;
    }
    if (!choices.path.empty()) {
        choices.barePath = choices.path;
        choices.path += "\\";
    }
}

void prepareDestination(DuplicationChoices& choices, FileServices& files) {
    selectPath(choices);
    if (isExit(choices.confirmation)) return;
    const std::string directory = choices.destinationDrive + choices.barePath;

    clearTextArea();
    showLauncherHeader();
    setColours(kWhite, kBlue);
    printAt(12, 3, " Make sure destination and source diskettes are in place at this time!!! ");
    warbleBeep();
    printAt(14, 30, " Source disk is [" + choices.sourceDrive + "]. ");
    printAt(16, 27, " Destination disk is [" + choices.destinationDrive + "].");
    launcherPressAnyKey();

    files.selectDrive(choices.destinationDrive);
    // An existing directory is the usual answer; whatever it is, the copy goes on.
    (void)files.makeDirectory(directory);

    clearTextArea();
    showLauncherHeader();
    printAt(12, 16, "Subdirectory/Path created/checked on drive " + choices.destinationDrive + ".");
    files.selectDrive(choices.sourceDrive);
    twoToneBeep();
    launcherPressAnyKey();
}

int copyProgramFile(FileServices& files, std::string_view sourceName,
                    std::string_view destinationName) {
    clearTextArea();
    printAt(12, 30, " Copying file " + std::string(sourceName));

    std::vector<std::uint8_t> buffer(kCopyBufferBytes);
    FileHandle source = 0;
    FileHandle destination = 0;
    bool sourceOpen = false;
    bool destinationOpen = false;

    // The steps of one copy; the first failure ends it and stays the result.
    const auto copy = [&]() -> int {
        if (const int result = files.openFile(sourceName, kAccessRead, source); result != 0) {
            return result;
        }
        sourceOpen = true;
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
            if (count != read) return kCriticalWriteFault;  // the disk is full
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

    int result = copy();
    if (sourceOpen) {
        const int closed = files.closeFile(source);
        if (result == kFileOk) result = closed;
    }
    if (destinationOpen) {
        const int closed = files.closeFile(destination);
        if (result == kFileOk) result = closed;
    }
    return result;
}

void duplicateProgram(FileServices& files) {
    DuplicationChoices choices;
    selectDrives(choices);
    if (choices.confirmation == host::keys::kEnter || isExit(choices.confirmation)) return;
    prepareDestination(choices, files);
    if (isExit(choices.confirmation)) return;
    for (std::string_view name : kInstallSet) {
        (void)copyProgramFile(files, name,
                              choices.destinationDrive + choices.path + std::string(name));
    }
}

}  // namespace zem::menu
