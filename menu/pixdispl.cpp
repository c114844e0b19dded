// PIXDISPL: the adapter survey, the title choice, the text wait screen and the picture loader.
#include "menu/pixdispl.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "console/keyboard_ops.h"
#include "console/program_end.h"
#include "console/text_output.h"
#include "menu/file_services.h"

namespace zem::menu {
namespace {

// This is the value of the equipment display field meaning monochrome. Any other value sets
// kColourInitialFlag.
constexpr int kMonochromeEquipment = 3;  // equipment byte bits 4-5: 80 x 25 monochrome
constexpr int kVgaMonoDisplayCode = 7;
constexpr int kVgaColourDisplayCode = 8;
constexpr int kEgaMemoryStepKb = 64;
constexpr int kStandardTextRows = 25;
constexpr int kMonoTextMode = 7;
constexpr int kFirstGraphicsMode = 4;

constexpr int kEgaMode = 0x10;
constexpr int kCgaMode = 0x06;
constexpr int kPictureWidth = 640;  // pixels, both modes
constexpr int kBytesPerPixelRow = kPictureWidth / 8;
constexpr int kEgaRows = 350;
constexpr int kCgaRows = 200;
// In the CGA mode, odd pixel rows start at this offset rather than following the even rows.
constexpr std::size_t kCgaOddBank = 8192;  // byte offset of the odd pixel rows

constexpr double kPictureHoldSeconds = 5;
constexpr double kWaitScreenSeconds = 3;
constexpr int kProgramFailedStatus = 1;

// The display memory a segment gives the program, in bytes: a load never writes beyond it.
std::size_t displayMemoryBytes(std::uint16_t segment) {
    // Any segment other than these two yields 0 bytes, so showPictureFile then reads nothing.
    constexpr std::size_t kGraphicsWindowBytes = 0x10000;   // A000:0000-FFFF
    constexpr std::size_t kColourTextWindowBytes = 0x8000;  // B800:0000-7FFF
    switch (segment) {
        case 0xA000:
            return kGraphicsWindowBytes;
        case 0xB800:
            return kColourTextWindowBytes;
        default:
            return 0;
    }
}

// A mode change clears the screen and homes the cursor.
void setVideoMode() {
    // All rows are filled with a default Cell and the cursor is homed. This is used both before
    // and after a picture.
    auto& screen = host::current().screen();
    screen.fillRows(1, host::kScreenRows, host::Cell{});
    screen.setCursor(1, 1);
}

// The same text is printed on the screen and handed to endProgram as the closing report with
// status 1, so this never returns.
[[noreturn]] void reportAndEnd(int code, std::string_view message) {
    const std::string line = "error " + std::to_string(code) + " " + std::string(message);
    console::print(line);
    console::endProgram(kProgramFailedStatus, line);
}

}  // namespace

AdapterSurvey surveyDisplayAdapters(const host::AdapterReport& report) {
    AdapterSurvey survey;
    std::uint16_t flags = report.equipmentDisplay != kMonochromeEquipment ? kColourInitialFlag : 0;
    if (report.displayCombination == kVgaMonoDisplayCode ||
        report.displayCombination == kVgaColourDisplayCode) {
        flags |= kVgaColourFlag;
    }
    if (report.egaBios) {
        if (report.egaMonochrome) {
            // A VGA BIOS reporting a monochrome display: VGA colour becomes VGA mono.
            flags += (flags & kVgaColourFlag) != 0 ? kVgaColourFlag : kEgaMonoFlag;
        } else if ((flags & kVgaColourFlag) == 0) {
            flags |= kEgaColourFlag;
        }
        // The EGA BIOS gives memory in 64 KB steps, so code 3 gives (3 + 1) * 64 = 256 KB. The
        // rows come one less than the count, so 24 gives 25.
        survey.memoryKb = (report.egaMemoryCode + 1) * kEgaMemoryStepKb;
        survey.rows = report.egaRowsLessOne + 1;
    }
    const bool monoEgaOrVga = (flags & (kEgaMonoFlag | kVgaMonoFlag)) != 0;
    const bool colourEgaOrVga = (flags & (kEgaColourFlag | kVgaColourFlag)) != 0;
    if (!monoEgaOrVga && report.monoMemory) flags |= kMonoMemoryFlag;
    if (!colourEgaOrVga && report.colourMemory) flags |= kCgaMemoryFlag;
    survey.mode = report.videoMode;
    survey.columns = report.columns;
    if (!monoEgaOrVga && report.herculesRetrace && report.herculesMemory) flags |= kHerculesFlag;
    // With no row count from an EGA BIOS, text modes (below mode 4, or mode 7) assume 25 rows. A
    // graphics mode keeps 0.
    if (survey.rows == 0 && (survey.mode < kFirstGraphicsMode || survey.mode == kMonoTextMode)) {
        survey.rows = kStandardTextRows;
    }
    survey.flags = flags;
    return survey;
}

AdapterSurvey surveyDisplayAdapters() {
    return surveyDisplayAdapters(host::current().displayAdapters());
}

TitleChoice chooseTitle(std::uint16_t flags) {
    // The order of the tests decides ties. CGA memory wins even alongside EGA or VGA, so flags 1 |
    // 4 give the CGA picture. Monochrome memory then rules out any picture.
    if ((flags & kCgaMemoryFlag) != 0) return TitleChoice::kCgaPicture;
    if ((flags & kMonoMemoryFlag) != 0) return TitleChoice::kTextWaitScreen;
    if ((flags & (kEgaColourFlag | kVgaColourFlag)) != 0) return TitleChoice::kEgaPicture;
    // An EGA driving a monochrome display cannot show the 16-colour mode.
    if ((flags & kEgaMonoFlag) != 0) return TitleChoice::kTextWaitScreen;
    if ((flags & (kVgaMonoFlag | kHerculesFlag)) != 0) return TitleChoice::kTextWaitScreen;
    if ((flags & kColourInitialFlag) != 0) return TitleChoice::kTextWaitScreen;
    // Only flags with none of the tested bits reach this point, such as monochrome equipment with
    // nothing else found.
    return TitleChoice::kEgaPicture;
}

host::MonoPicture pictureFromDisplayMemory(int graphicsMode, std::span<const std::uint8_t> memory) {
    host::MonoPicture picture;
    if (graphicsMode != kEgaMode && graphicsMode != kCgaMode) return picture;
    picture.width = kPictureWidth;
    picture.height = graphicsMode == kEgaMode ? kEgaRows : kCgaRows;
    const auto rowBytes = static_cast<std::size_t>(kBytesPerPixelRow);
    picture.bits.assign(rowBytes * static_cast<std::size_t>(picture.height), 0);
    if (graphicsMode == kEgaMode) {
        // The EGA picture is 80 bytes per row times 350 rows, 28000 bytes, copied straight. Bytes
        // the memory lacks stay 0.
        const std::size_t n = std::min(memory.size(), picture.bits.size());
        std::copy_n(memory.begin(), n, picture.bits.begin());
        return picture;
    }
    // Each bank holds every other pixel row; the bytes after a bank's rows are not shown.
    const std::size_t bankBytes = rowBytes * (kCgaRows / 2);
    for (const std::size_t bank : {std::size_t{0}, std::size_t{1}}) {
        const std::size_t start = bank * kCgaOddBank;
        // Memory shorter than 8192 bytes leaves every odd row black.
        if (memory.size() <= start) break;
        const std::size_t n = std::min(memory.size() - start, bankBytes);
        for (std::size_t i = 0; i < n; ++i) {
            // Byte i of a bank goes to pixel row 2 * (i / 80) + bank. For example, byte 85 of the
            // odd bank lands in row 3, byte 5. Bank bytes past 8000 are not reached, because n is
            // capped at bankBytes.
            const std::size_t row = 2 * (i / rowBytes) + bank;
            picture.bits[row * rowBytes + i % rowBytes] = memory[start + i];
        }
    }
    return picture;
}

void showTextWaitScreen() {
    using console::printAt;
    using console::setColours;
    setColours(console::kLightGrey, console::kBlue);
    host::current().screen().fillRows(console::kWorkAreaTop, console::kWorkAreaBottom,
                                      host::Cell{' ', console::currentAttribute()});
    console::locate(console::kWorkAreaTop, 1);
    setColours(console::kLightGreen + console::kBlinking, console::kBlue);
    // The bracket line spans columns 23-56. The 32-character message at column 24 fills its inside
    // in steady white, so only the brackets blink.
    printAt(12, 23, "[                                ]");
    setColours(console::kWhite, console::kBlue);
    printAt(12, 24, "PLEASE WAIT, INITIALIZING FILES!");
    console::pauseSeconds(kWaitScreenSeconds);
    // The colours are left at light grey on dark grey for whatever is drawn next.
    setColours(console::kLightGrey, console::kDarkGrey);
}

void showPictureFile(FileServices& files, const std::string& fileName, int graphicsMode,
                     int byteLimit, std::uint16_t segment) {
    auto& pc = host::current();
    setVideoMode();
    FileHandle handle = 0;
    if (const int code = files.openFile(fileName, kAccessRead, handle); code != kFileOk) {
        reportAndEnd(code, " occurred while attempting to open the file!");
    }
    // The CGA limit reaches seven bytes past its 16 KB picture; the memory window holds them.
    const std::size_t limit =
        std::min(static_cast<std::size_t>(std::max(byteLimit, 0)), displayMemoryBytes(segment));
    std::vector<std::uint8_t> memory(limit);
    std::size_t count = limit;
    // Position 0 reads from the current position, which is the start of the file just opened.
    // readPictureBlock skips the 7-byte header first.
    if (const int code = files.readPictureBlock(handle, 0, memory, count); code != kFileOk) {
        (void)files.closeFile(handle);
        reportAndEnd(code, " occurred!");
    }
    // The vector is cut to the bytes actually read, so a short file leaves the rest of the picture
    // black.
    memory.resize(std::min(count, limit));
    pc.showPicture(pictureFromDisplayMemory(graphicsMode, memory));
    console::pauseSeconds(kPictureHoldSeconds);
    const int closed = files.closeFile(handle);
    pc.endPicture();
    // The close result is checked only after endPicture, so the picture is ended even when the
    // close fails.
    if (closed != kFileOk) reportAndEnd(closed, " occurred while attempting to close the file!");
    setVideoMode();
}

void showTitlePicture(FileServices& files) {
    // The adapters are surveyed afresh on each call.
    switch (chooseTitle(surveyDisplayAdapters().flags)) {
        case TitleChoice::kCgaPicture:
            showPictureFile(files, kCgaPicture.fileName, kCgaPicture.graphicsMode,
                            kCgaPicture.byteLimit, kCgaPicture.segment);
            break;
        case TitleChoice::kEgaPicture:
            showPictureFile(files, kEgaPicture.fileName, kEgaPicture.graphicsMode,
                            kEgaPicture.byteLimit, kEgaPicture.segment);
            break;
        case TitleChoice::kTextWaitScreen:
            showTextWaitScreen();
            break;
    }
}

}  // namespace zem::menu
