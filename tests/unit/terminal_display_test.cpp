// The terminal's colour choices, tick deadlines and the too-small notice.
#include <gtest/gtest.h>

#include <set>

#include "console/host/terminal/curses_display.h"
#include "console/host/terminal/palette.h"
#include "console/host/terminal/tick_schedule.h"

namespace zem::host {
namespace {

// The largest value, 3 x 255 x 255 = 195075, fits easily in int.
int distanceSquared(Rgb a, Rgb b) {
    return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
           (a.blue - b.blue) * (a.blue - b.blue);
}

TEST(TerminalPalette, PcColoursTakeDistinctNearestXtermEntries) {
    // Spot checks against the xterm palette, then the general rule for all 16.
    EXPECT_EQ(xtermIndexOf(0), 16);    // black: cube 0,0,0
    EXPECT_EQ(xtermIndexOf(15), 231);  // white: cube 255,255,255
    EXPECT_EQ(xtermIndexOf(6), 130);   // brown AA5500: cube af5f00
    EXPECT_EQ(xtermIndexOf(7), 248);   // light grey AAAAAA: grey a8a8a8
    EXPECT_EQ(xtermIndexOf(8), 240);   // dark grey 555555: grey 585858
    std::set<int> used;
    for (int pc = 0; pc < 16; ++pc) {
        const int index = xtermIndexOf(pc);
        ASSERT_GE(index, 16) << "entries 0-15 follow the user's theme";
        used.insert(index);
        // EXPECT_LE lets ties pass, so a PC colour fails only if some entry from 16 to 255 is
        // strictly nearer; the set size then shows no two colours share an entry.
        const int chosen = distanceSquared(kVgaPalette[pc], xtermColour(index));
        for (int other = 16; other < 256; ++other) {
            EXPECT_LE(chosen, distanceSquared(kVgaPalette[pc], xtermColour(other)))
                << "PC colour " << pc << " is nearer to " << other;
        }
    }
    EXPECT_EQ(used.size(), 16U);
}

TEST(TerminalPalette, AnsiOrderSwapsRedAndBlue) {
    // PC numbering puts blue at 1 and red at 4 and ANSI the reverse, in both halves: PC 1 maps to
    // 4 and PC 9 to 12.
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColourOf(pc), expected[pc]) << pc;
}

TEST(TickSchedule, DeadlinesDoNotDrift) {
    const auto start = TickSchedule::Clock::time_point{};
    TickSchedule schedule(start);
    // One tick, about 1000 s / 18 200 ticks = 54.945 ms.
    EXPECT_EQ(schedule.next() - start, std::chrono::nanoseconds(54'945'054));
    // A thousand seconds of ticks, each run a little late, land exactly on 18 200 ticks.
    for (int tick = 1; tick < 18'200; ++tick) {
        // Each tick is handled 3 ms late; since the deadline is still exactly 1000 s after 18 200
        // ticks, deadlines count from the start rather than from each late run.
        schedule.advance(schedule.next() + std::chrono::milliseconds(3));
    }
    EXPECT_EQ(schedule.next() - start, std::chrono::seconds(1000));
}

TEST(TickSchedule, LongStopStartsCountingAgainInsteadOfBursting) {
    const auto start = TickSchedule::Clock::time_point{};
    TickSchedule schedule(start);
    const auto resumed = start + std::chrono::seconds(30);
    // Thirty seconds is about 546 missed ticks; instead of a burst, the next deadline falls within
    // one tick of the resume time.
    schedule.advance(resumed);
    EXPECT_GT(schedule.next(), resumed);
    EXPECT_LE(schedule.next() - resumed, std::chrono::milliseconds(55));
}

TEST(EnlargeNotice, NamesTheSizesAndWrapsToTheWidth) {
    EXPECT_EQ(enlargeNotice(20, 100),
              "Please enlarge the terminal to at least 80 x 25. It is now 100 x 20.");
    const std::string narrow = enlargeNotice(10, 20);
    std::size_t lineStart = 0;
    // Splits on newlines, including the last piece that has none after it, and checks that each
    // line fits in the 20 columns.
    for (std::size_t end = narrow.find('\n');; end = narrow.find('\n', lineStart)) {
        const std::size_t stop = end == std::string::npos ? narrow.size() : end;
        EXPECT_LE(stop - lineStart, 20U) << narrow;
        if (end == std::string::npos) break;
        lineStart = end + 1;
    }
    // The arguments are rows then columns, but the notice names columns first.
    EXPECT_NE(narrow.find("20 x 10."), std::string::npos) << narrow;
}

}  // namespace
}  // namespace zem::host
