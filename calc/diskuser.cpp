// DISKUSER: the save and load dialogue of the analysis program, the listing of the data files
// on disk, and the overwrite check along the PATH.
#include "calc/diskuser.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "calc/data_file.h"
#include "calc/error_handler.h"
#include "console/entry_patterns.h"
#include "console/host/file_device.h"
#include "console/host/host.h"
#include "console/host/text_screen.h"
#include "console/keyboard_ops.h"
#include "console/line_editor.h"
#include "console/number_text.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"

namespace zem::calc {
namespace {

using namespace console;

constexpr std::string_view kExtension = ".zem";
constexpr std::string_view kListPattern = "*.zem";
constexpr int kEntryNameWidth = 8;
constexpr int kEntryExtensionWidth = 4;  // the dot and three characters
constexpr int kEntriesPerLine = 4;       // entries of 18 characters in 80 columns
constexpr int kListingTop = 5;
constexpr int kListingBottom = 19;  // a longer listing is shown a page of these rows at a time
constexpr int kPromptRuleRow = 20;
constexpr int kPromptRow = 21;
constexpr int kNameRow = 22;
constexpr int kMessageRow = 23;
constexpr int kMoreRow = kPromptRow;
constexpr std::string_view kMoreText = "-- More -- press any key";

// How the dialogue goes on after the name has been dealt with.
enum class Next { kDone, kStartAgain };

// The texts of one kind of dialogue and where they stand.
struct DialogueTexts {
    std::string_view listPattern;
    int headingColumn;
    std::string_view heading;
    int promptColumn;
    std::string_view prompt;
    int reminderColumn;
    std::string_view reminder;
};

constexpr std::string_view kDataFileHeading = "These are the ZEM data files on disk at this time.";
constexpr std::string_view kDataFileReminder = " Do Not enter the .ZEM extension for the file! ";

constexpr DialogueTexts kSaveTexts{kListPattern,
                                   16,
                                   kDataFileHeading,
                                   18,
                                   "Enter file to write to or press [ENTER] to return.",
                                   17,
                                   kDataFileReminder};
constexpr DialogueTexts kLoadTexts{kListPattern,
                                   16,
                                   kDataFileHeading,
                                   18,
                                   "Enter file to read or press [ENTER] to return.",
                                   17,
                                   kDataFileReminder};

std::string doubleRule() {
    return std::string(host::kScreenCols, static_cast<char>(0xCD));
}

// Blanks whole rows in the current colours.
void blankRows(int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        printAt(row, 1, std::string(host::kScreenCols, ' '));
    }
}

// A listing entry: the name padded to 8, the dot and extension in 4, then "<DIR> " or blanks.
std::string entryText(const host::DosDirectoryEntry& entry) {
    std::string text = entry.name;
    text.resize(kEntryNameWidth, ' ');
    std::string extension = "." + entry.extension;
    extension.resize(kEntryExtensionWidth, ' ');
    text += extension;
    text += entry.directory ? "<DIR> " : "      ";
    return text;
}

// Adds a line to the listing as screen rows, a long one over as many rows as it takes.
void addRows(std::vector<std::string>& rows, std::string_view line) {
    const auto width = static_cast<std::size_t>(host::kScreenCols);
    do {
        rows.emplace_back(line.substr(0, width));
        line.remove_prefix(std::min(width, line.size()));
    } while (!line.empty());
}

// The listing, row by row: the current drive and directory, the data files four to a line, and
// the free space. A directory that cannot be read shows why in place of its files; the dialogue
// goes on, and the same trouble is reported when a file of it is named.
std::vector<std::string> listingRows(const host::FileDevice& files, std::string_view pattern) {
    std::vector<std::string> rows;
    addRows(rows, files.currentDirectoryName());
    std::vector<host::DosDirectoryEntry> entries;
    if (const int error = files.list(pattern, entries); error != host::kDosOk) {
        std::string words = errorDescription(error);
        for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        addRows(rows, " <<<< " + words + " >>>> ");
        return rows;
    }
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        line += entryText(entries[i]);
        if ((i + 1) % kEntriesPerLine == 0 || i + 1 == entries.size()) {
            addRows(rows, line);
            line.clear();
        }
    }
    std::uint64_t freeBytes = 0;
    if (files.freeBytes("", freeBytes) == host::kDosOk) {
        addRows(rows, formatNumber(static_cast<float>(freeBytes)) + "Bytes free");
    }
    return rows;
}

// Shows the listing on rows 5 to 19. A longer one goes a page at a time: a short line on row 21
// asks for a key before the next page; the last page stays for the name to be typed under it.
void showListing(const std::vector<std::string>& rows) {
    constexpr std::size_t pageRows = kListingBottom - kListingTop + 1;
    std::size_t first = 0;
    for (;;) {
        const std::size_t count = std::min(pageRows, rows.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            printAt(kListingTop + static_cast<int>(i), 1, rows[first + i]);
        }
        first += count;
        if (first >= rows.size()) return;
        printAt(kMoreRow, centredColumn(kMoreText), kMoreText);
        (void)waitKey();
        blankRows(kListingTop, kListingBottom);
        blankRows(kMoreRow, kMoreRow);
    }
}

// A trouble of the dialogue's own, shown as the disk errors are: yellow on black on row 23, the
// warble, then a key in light cyan on black.
void showDialogueMessage(int col, std::string_view message) {
    setColours(kYellow, kBlack);
    printAt(kMessageRow, col, message);
    playWarble();
    setColours(kLightCyan, kBlack);
    pressAnyKey();
}

void showBadDataFile() {
    showDialogueMessage(10, " <<<< BAD DATA FILE >>>> Check file name and reenter name. ");
}

void showAccessDenied() {
    showDialogueMessage(10, " <<<< ACCESS DENIED >>>> Check file name and reenter name. ");
}

// Steps 1 to 6: the screen with its listing and the name typed at (22, 37).
std::string askForName(const DialogueTexts& texts, const host::FileDevice& files) {
    setNormalColours();
    setScrollingRegion(kWorkAreaTop, kWorkAreaBottom);
    clearTextArea();
    printAt(1, 1, doubleRule());
    showTitleBar();
    printAt(3, texts.headingColumn, texts.heading);
    printAt(4, 1, doubleRule());
    showListing(listingRows(files, texts.listPattern));
    printAt(kPromptRuleRow, 1, doubleRule());
    printAt(kPromptRow, texts.promptColumn, texts.prompt);
    setColours(kLightCyan + kBlinking, kBlack);
    printAt(kPromptRuleRow, texts.reminderColumn, texts.reminder);
    setNormalColours();
    playBlip();
    printAt(kNameRow, 35, " ");
    print(" ");
    return readInputItem();
}

// The question about an existing file: true to save over it, false to abort. The question is
// taken off row 23 before the save goes on, so that a message about the save has a clean row.
bool confirmOverwrite() {
    playWarble();
    setColours(kLightRed, kBlack);
    printAt(kMessageRow, 2,
            " << FILE ALREADY EXISTS >> Press <C> to continue save or <A> to Abort save. ");
    for (;;) {
        const host::Key key = waitKey();
        if (key.code == 'C' || key.code == 'c') {
            setNormalColours();
            blankRows(kMessageRow, kMessageRow);
            return true;
        }
        if (key.code == 'A' || key.code == 'a') return false;
    }
}

// Writes the file whole, once the user agreed to replace a file of that name.
Next save(const std::string& fileName, std::string_view contents, host::FileDevice& files) {
    if (files.findOnPath(fileName) && !confirmOverwrite()) return Next::kStartAgain;
    const int error = files.replaceFile(fileName, contents);
    if (error == kErrorPermissionDenied) {
        showAccessDenied();
        return Next::kStartAgain;
    }
    if (error != host::kDosOk) raiseError(error);
    return Next::kDone;
}

Next load(const std::string& fileName, AnalysisRecord& record, const host::FileDevice& files) {
    std::string contents;
    const int error = files.readFile(fileName, kDataFileMaxBytes + 1, contents);
    if (error == kErrorPermissionDenied) {
        showAccessDenied();
        return Next::kStartAgain;
    }
    if (error != host::kDosOk) raiseError(error);
    if (contents.size() > kDataFileMaxBytes || !readDataFileLine(contents, record)) {
        showBadDataFile();
        return Next::kStartAgain;
    }
    return Next::kDone;
}

// The name typed, once it is no longer than eight characters; empty when the user returned.
std::string askForShortName(const DialogueTexts& texts, const host::FileDevice& files) {
    for (;;) {
        std::string name = askForName(texts, files);
        if (name.size() <= kDataFileNameLength) return name;
        playWarble();
        setColours(kRed, kBlack);
        printAt(kMessageRow, 5,
                "  File name must be eight characters or less, please re-enter name.  ");
        pressAnyKey();
    }
}

}  // namespace

void dataFileDialogue(char mode, std::string& dataFileName, AnalysisRecord& record) {
    host::FileDevice& files = host::current().files();
    const bool saving = mode == 'S' || mode == 's';
    for (;;) {
        dataFileName = askForShortName(saving ? kSaveTexts : kLoadTexts, files);
        if (dataFileName.empty()) return;
        const std::string fileName = dataFileName + std::string(kExtension);
        const Next next =
            saving ? save(fileName, dataFileLine(record), files) : load(fileName, record, files);
        if (next == Next::kDone) return;
    }
}

void outputFileDialogue(const OutputFileDialogue& screen, std::string& name,
                        const FileContents& contents) {
    host::FileDevice& files = host::current().files();
    const std::string pattern = "*" + std::string(screen.extension);
    const DialogueTexts texts{
        pattern,       centredColumn(screen.heading),  screen.heading, centredColumn(screen.prompt),
        screen.prompt, centredColumn(screen.reminder), screen.reminder};
    for (;;) {
        name = askForShortName(texts, files);
        if (name.empty()) return;
        const std::optional<std::string> bytes = contents(name);
        if (!bytes) {
            name.clear();
            showDialogueMessage(centredColumn(screen.notMadeMessage), screen.notMadeMessage);
            return;
        }
        if (save(name + std::string(screen.extension), *bytes, files) == Next::kDone) return;
    }
}

}  // namespace zem::calc
