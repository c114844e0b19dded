// terminal_demo: a small program on the real terminal host, for the end-to-end tests. It shows
// coloured cells and box characters, echoes every key as its PC values on row 10, and counts
// timer ticks on row 25. Keys: q ends (status 0), c toggles the cursor, k toggles Caps Lock,
// b sounds a tone, r gives the terminal back and ends with status 5, a aborts.
// Started with "one-cell" it changes a single cell per tick instead of the counter; started with
// "fill" it fills rows 2-24 with text in changing colours, ending with an x at (24, 80).
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/host/terminal/terminal_host.h"

namespace {

using zem::host::Cell;
using zem::host::TextScreen;

constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::uint8_t kBlackOnLightGrey = 0x70;
constexpr std::uint8_t kBlinkingYellow = 0x8E;

void print(TextScreen& screen, int row, int col, std::string_view text,
           std::uint8_t attribute = kLightGreyOnBlack) {
    for (const char c : text) {
        screen.write(row, col++, Cell{static_cast<std::uint8_t>(c), attribute});
    }
}

void drawDemo(TextScreen& screen) {
    screen.locked([](TextScreen& s) {
        print(s, 1, 1, "ZEM terminal demo");
        // Row 3: the 16 foreground colours on black; row 4: the 8 backgrounds.
        for (int colour = 0; colour < 16; ++colour) {
            s.write(
                3, colour + 1,
                Cell{static_cast<std::uint8_t>('A' + colour), static_cast<std::uint8_t>(colour)});
        }
        for (int colour = 0; colour < 8; ++colour) {
            s.write(4, colour + 1, Cell{'#', static_cast<std::uint8_t>(colour << 4 | 0x0F)});
        }
        // A small box in code page 437 line characters.
        print(s, 5, 1, "\xDA\xC4\xBF", kYellowOnBlue);
        print(s, 6, 1, "\xC0\xC4\xD9", kYellowOnBlue);
        print(s, 7, 1, "B", kBlinkingYellow);
        s.write(25, 80, Cell{'*', kBlackOnLightGrey});
        s.setCursor(12, 5);
        s.setCursorVisible(true);
    });
}

void fillScreen(TextScreen& screen) {
    screen.locked([](TextScreen& s) {
        for (int row = 2; row <= 24; ++row) {
            for (int col = 1; col <= 80; ++col) {
                const auto attribute = static_cast<std::uint8_t>(((row + col / 10) % 7) + 9);
                s.write(row, col,
                        Cell{static_cast<std::uint8_t>('a' + (row + col) % 26), attribute});
            }
        }
        s.write(24, 80, Cell{'x', kLightGreyOnBlack});
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const bool oneCell = mode == "one-cell";
    zem::host::TerminalHost host;
    const zem::host::HostScope scope(host);
    TextScreen& screen = host.screen();
    drawDemo(screen);
    if (mode == "fill") fillScreen(screen);

    long ticks = 0;  // touched by the tick callback only
    const int counter = host.ticker().add([&] {
        ++ticks;
        if (oneCell) {
            screen.write(25, 1, Cell{static_cast<std::uint8_t>('0' + ticks % 10), 0x07});
        } else {
            print(screen, 25, 1, "ticks " + std::to_string(ticks));
        }
    });

    int keysSeen = 0;
    for (;;) {
        const zem::host::Key key = host.waitForKey();
        ++keysSeen;
        std::string echo = "key " + std::to_string(key.code) + " " + std::to_string(key.scan) +
                           " #" + std::to_string(keysSeen);
        echo.resize(40, ' ');
        print(screen, 10, 1, echo);
        switch (key.code) {
            case 'q':
                host.ticker().remove(counter);
                return 0;
            case 'c':
                screen.setCursorVisible(!screen.cursor().visible);
                break;
            case 'k':
            case 'K':  // typed with Caps Lock on
                host.keyboard().setCapsLock(!host.keyboard().capsLock());
                break;
            case 'b':
                host.speaker().tone(440, 9);
                break;
            case 'r':
                host.ticker().remove(counter);
                host.restoreTerminal();
                host.restoreTerminal();
                std::puts("terminal given back");
                return 5;
            case 'a':
                std::abort();
            default:
                break;
        }
    }
}
