// PIXDISPL, the launcher's title picture: the display adapter survey, the choice between the
// two picture files and the text wait screen, and loading a picture file into display memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "console/host/host.h"
#include "menu/file_services.h"

namespace zem::menu {

// Adapter flags, one bit per finding of the survey.
inline constexpr std::uint16_t kCgaMemoryFlag = 1;        // CGA-compatible display memory
inline constexpr std::uint16_t kMonoMemoryFlag = 2;       // monochrome display memory
inline constexpr std::uint16_t kEgaColourFlag = 4;        // EGA with a colour display
inline constexpr std::uint16_t kEgaMonoFlag = 8;          // EGA with a monochrome display
inline constexpr std::uint16_t kVgaColourFlag = 16;       // VGA with a colour display
inline constexpr std::uint16_t kVgaMonoFlag = 32;         // VGA with a monochrome display
inline constexpr std::uint16_t kHerculesFlag = 64;        // Hercules monochrome graphics
inline constexpr std::uint16_t kColourInitialFlag = 128;  // equipment names a colour display

struct AdapterSurvey {
    int mode = 0;      // current video mode
    int columns = 0;   // text columns
    int rows = 0;      // text rows; 0 when unknown in a graphics mode
    int memoryKb = 0;  // EGA/VGA display memory, 0 without one
    std::uint16_t flags = 0;
    bool operator==(const AdapterSurvey&) const = default;
};

// The survey over what the probes answered, in the order the probes are made.
[[nodiscard]] AdapterSurvey surveyDisplayAdapters(const host::AdapterReport& report);
// The survey of the current host's adapters.
[[nodiscard]] AdapterSurvey surveyDisplayAdapters();

// A title picture file and the graphics mode it is loaded in.
struct PictureKind {
    const char* fileName;
    int graphicsMode;       // BIOS video mode number
    int byteLimit;          // most picture bytes read into display memory
    std::uint16_t segment;  // display memory segment
};
inline constexpr PictureKind kEgaPicture{"zemttleg.ttl", 0x10, 28000, 0xA000};
inline constexpr PictureKind kCgaPicture{"zemttlcg.ttl", 0x06, 16391, 0xB800};

enum class TitleChoice { kEgaPicture, kCgaPicture, kTextWaitScreen };

// What the title shows on a machine with these adapter flags.
[[nodiscard]] TitleChoice chooseTitle(std::uint16_t flags);

// The picture a graphics mode shows with these bytes at the start of its display memory:
// 640 x 350 for the EGA mode, rows top to bottom; 640 x 200 for the CGA mode, even rows from
// byte 0 and odd rows from byte 8192. Pixels the bytes do not reach stay black.
[[nodiscard]] host::MonoPicture pictureFromDisplayMemory(int graphicsMode,
                                                         std::span<const std::uint8_t> memory);

// The blinking "please wait" line on blue, held three seconds, for machines without a picture.
void showTextWaitScreen();

// Sets the graphics mode, loads the picture file through the file services, holds it five seconds
// and returns to the 80 x 25 text mode. A file that cannot be opened, read or closed is reported on
// the screen and ends the program.
void showPictureFile(FileServices& files, const std::string& fileName, int graphicsMode,
                     int byteLimit, std::uint16_t segment);

// The whole title: survey, choice, and the picture or the wait screen.
void showTitlePicture(FileServices& files);

}  // namespace zem::menu
