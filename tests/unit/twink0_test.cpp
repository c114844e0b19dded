// The status line and its clock, the opening banner and the star field around it, on the test
// host, whose timer tick runs the tick callbacks on each waitForTick().
//
// ThreadSanitizer: in the real program the callbacks run on the terminal's tick thread. The last
// test here drives them from a second thread while the program thread switches the clock and the
// star field on and off, so a run under -DZEM_SANITIZE=thread checks the locking.
#include "console/twink0.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "console/host/test_host.h"
#include "console/session.h"
#include "console/text_output.h"
#include "tests/support/screen_places.h"

namespace zem::console {
namespace {

namespace places = test::places;

constexpr std::uint8_t kStatusColours = 0x70;  // black on light grey
constexpr std::uint8_t kBannerColours = 0x1E;  // yellow on blue
constexpr std::uint8_t kPlain = 0x07;          // light grey on black

bool inBox(int row, int col) {
    return row >= 10 && row <= 16 && col >= 20 && col <= 60;
}

class Twink0Test : public ::testing::Test {
protected:
    void ticks(int count) {
        for (int i = 0; i < count; ++i) host.waitForTick();
    }
    void setTime(int hours, int minutes, int seconds) {
        host.virtualClock().set({2027, 3, 4}, hours * 3600.0 + minutes * 60 + seconds);
    }
    std::string clockAt(int row, int col) { return host.text(row, col, 11); }

    std::vector<host::Cell> snapshot() {
        std::vector<host::Cell> cells;
        for (int row = 1; row <= host::kScreenRows; ++row) {
            for (int col = 1; col <= host::kScreenCols; ++col) cells.push_back(host.cell(row, col));
        }
        return cells;
    }

    host::TestHost host;
    host::HostScope scope{host};
    Session session;
};

// --- status line and clock -----------------------------------------------------------------

TEST_F(Twink0Test, StatusLineFillsTheLastRowWithoutScrolling) {
    setTime(10, 0, 0);
    printAt(1, 1, "TOP");
    printAt(24, 1, "BOTTOM");
    showStatusLine(false);

    EXPECT_EQ(host.row(25), std::string(26, ' ') + "ZEM Analysis  ver. 2.0.0sw" +
                                std::string(10, ' ') + "03-04-2027" + std::string(8, ' '));
    for (int col = 1; col <= 80; ++col) EXPECT_EQ(host.cell(25, col).attribute, kStatusColours);
    EXPECT_EQ(host.text(1, 1, 3), "TOP");
    EXPECT_EQ(host.text(24, 1, 6), "BOTTOM");
    EXPECT_EQ(currentAttribute(), kPlain);
    EXPECT_EQ(host.screen().cursor().row, 25);
    EXPECT_EQ(host.screen().cursor().col, 1);

    showStatusLine(true);
    EXPECT_EQ(clockAt(25, 7), "10:00:01 am");
    EXPECT_EQ(host.cell(25, 7).attribute, kStatusColours);
    EXPECT_EQ(host.at(places::statusVersion), "ZEM Analysis  ver. 2.0.0sw");
}

TEST_F(Twink0Test, ClockShowsTheNextSecondAtOnceAndAdvancesEvery18Ticks) {
    struct Case {
        int h, m, s;
        const char* first;
        const char* afterOneSecond;
    };
    for (const Case& c :
         {Case{11, 59, 59, "12:00:00 pm", "12:00:01 pm"},
          Case{23, 59, 59, "12:00:00 am", "12:00:01 am"},
          Case{0, 0, 0, "12:00:01 am", "12:00:02 am"}, Case{9, 5, 58, "09:05:59 am", "09:06:00 am"},
          Case{10, 59, 59, "11:00:00 am", "11:00:01 am"},
          Case{12, 59, 59, "01:00:00 pm", "01:00:01 pm"},
          Case{13, 8, 9, "01:08:10 pm", "01:08:11 pm"}}) {
        SCOPED_TRACE(c.first);
        statusClockOff();
        setTime(c.h, c.m, c.s);
        setColours(kWhite, kRed);
        locate(5, 5);
        statusClockOn(25, 7, kStatusColours);
        EXPECT_EQ(clockAt(25, 7), c.first);
        ticks(17);
        EXPECT_EQ(clockAt(25, 7), c.first);
        ticks(1);
        EXPECT_EQ(clockAt(25, 7), c.afterOneSecond);
        // The clock never disturbs the program's printing.
        EXPECT_EQ(currentAttribute(), attributeFor(kWhite, kRed));
        EXPECT_EQ(host.screen().cursor(), (host::CursorState{5, 5, true}));
    }
}

TEST_F(Twink0Test, ClockCountsOnIntoTheNewDay) {
    setTime(23, 59, 59);
    statusClockOn(25, 7, kStatusColours);
    ticks(18 * 60);
    EXPECT_EQ(clockAt(25, 7), "12:01:00 am");
}

TEST_F(Twink0Test, SwitchingOnAgainMovesTheClockAndReadsTheTimeAfresh) {
    setTime(10, 0, 0);
    statusClockOn(25, 7, kStatusColours);
    ticks(5);
    setTime(15, 30, 0);
    statusClockOn(3, 40, kBannerColours);
    EXPECT_EQ(clockAt(3, 40), "03:30:01 pm");
    EXPECT_EQ(host.cell(3, 40).attribute, kBannerColours);
    ticks(17);
    EXPECT_EQ(clockAt(3, 40), "03:30:01 pm");
    ticks(1);
    EXPECT_EQ(clockAt(3, 40), "03:30:02 pm");
    ticks(18);
    EXPECT_EQ(clockAt(3, 40), "03:30:03 pm");  // still one advance per 18 ticks
    EXPECT_EQ(clockAt(25, 7), "10:00:01 am");  // the old place keeps its last time
}

TEST_F(Twink0Test, SwitchingOffLeavesTheLastTime) {
    setTime(10, 0, 0);
    statusClockOff();  // off while off
    statusClockOn(25, 7, kStatusColours);
    ticks(18);
    statusClockOff();
    ticks(100);
    EXPECT_EQ(clockAt(25, 7), "10:00:02 am");
    statusClockOff();
    EXPECT_EQ(clockAt(25, 7), "10:00:02 am");

    setTime(8, 0, 0);
    showStatusLine(true);
    EXPECT_EQ(clockAt(25, 7), "08:00:01 am");
    showStatusLine(false);  // redraws the row without the clock, which then stays away
    ticks(100);
    EXPECT_EQ(clockAt(25, 7), std::string(11, ' '));
}

TEST_F(Twink0Test, DisplaysLeftRunningByAFinishedRunOnItsHostAreNotThisRunsConcern) {
    {
        host::TestHost other;
        host::HostScope otherScope(other);
        const Session otherRun;
        showBanner("OTHER");
        statusClockOn(25, 7, kStatusColours);
    }
    statusClockOff();
    stopTwinkle();
    setTime(10, 0, 0);
    statusClockOn(25, 7, kStatusColours);
    EXPECT_EQ(clockAt(25, 7), "10:00:01 am");
    ticks(18);
    EXPECT_EQ(clockAt(25, 7), "10:00:02 am");
}

// --- banner ---------------------------------------------------------------------------------

TEST_F(Twink0Test, BannerDrawsTheBoxWithTheTitleCentred) {
    printAt(25, 1, "STATUS");
    showBanner("ZEM ANALYSIS");

    const std::string rule(39, '\xC4');
    EXPECT_EQ(host.text(10, 20, 41), "\xDA" + rule + "\xBF");
    EXPECT_EQ(host.text(11, 20, 41),
              "\xB3" + std::string(13, ' ') + "ZEM ANALYSIS" + std::string(14, ' ') + "\xB3");
    EXPECT_EQ(host.text(12, 20, 41), cp437("│     ZEM ANALYSIS,  Version 2.0.0sw    │"));
    for (int row = 13; row <= 15; ++row) {
        EXPECT_EQ(host.text(row, 20, 1), "\xB3");
        EXPECT_EQ(host.text(row, 60, 1), "\xB3");
    }
    EXPECT_EQ(host.text(16, 20, 41), "\xC0" + rule + "\xD9");
    for (int row = 10; row <= 16; ++row) {
        for (int col = 20; col <= 60; ++col)
            EXPECT_EQ(host.cell(row, col).attribute, kBannerColours);
    }
    EXPECT_FALSE(host.screen().cursor().visible);
    EXPECT_EQ(host.text(25, 1, 6), "      ");  // the whole screen was cleared
}

TEST_F(Twink0Test, TitleColumnCentresOnTheBox) {
    struct Case {
        std::size_t length;
        int column;
    };
    for (const Case& c : {Case{12, 34}, Case{0, 40}, Case{13, 33}, Case{40, 20}, Case{41, 20},
                          Case{44, 18}, Case{500, 1}}) {
        EXPECT_EQ(bannerTitleColumn(c.length), c.column) << c.length;
    }
    const std::string wide(40, 'W');
    showBanner(wide);
    EXPECT_EQ(host.text(11, 20, 40), wide);
    EXPECT_EQ(host.text(11, 60, 1), "\xB3");
}

// --- star field -----------------------------------------------------------------------------

constexpr std::array<std::uint8_t, 21> kStars = {249, 32, 32, 32, 250, 32, 32, 32, 43, 32, 32,
                                                 32,  7,  32, 32, 32,  32, 46, 32, 32, 32};

TEST_F(Twink0Test, StarFieldIsFilledAtOnceAroundTheBox) {
    showBanner("ZEM ANALYSIS");
    struct Star {
        int row, col;
        std::uint8_t character, attribute;
    };
    // First pass, offsets 89 k: the k-th cell gets star k in colour k.
    // Offset 0 is (1, 1); 356 is (3, 19); 712 is (5, 37); 1068 is (7, 55).
    // It writes 35 cells (offsets 0 to 3649, seven of them in the box), so the second pass,
    // from offset 5, begins with star 14 in colour 3: offset 272 is (2, 57) with star 17.
    for (const Star& s : {Star{1, 1, 249, 0x00}, Star{3, 19, 250, 0x04}, Star{5, 37, '+', 0x08},
                          Star{7, 55, 7, 0x0C}, Star{2, 57, '.', 0x06}}) {
        EXPECT_EQ(host.cell(s.row, s.col), (host::Cell{s.character, s.attribute}))
            << s.row << "," << s.col;
    }
    ticks(50);
    for (int row = 24; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            EXPECT_EQ(host.cell(row, col), (host::Cell{' ', kPlain})) << row << "," << col;
        }
    }
    EXPECT_EQ(host.text(12, 20, 41), cp437("│     ZEM ANALYSIS,  Version 2.0.0sw    │"));
    for (int row = 10; row <= 16; ++row) {
        for (int col = 20; col <= 60; ++col)
            EXPECT_EQ(host.cell(row, col).attribute, kBannerColours);
    }
}

TEST_F(Twink0Test, EachTickRunsOnePassCarryingTheCounters) {
    showBanner("ZEM ANALYSIS");
    const auto before = snapshot();
    // The filling passes start at 0, 5, ..., 85; count the cells they write.
    int written = 0;
    for (int start = 0; start < 89; start += 5) {
        for (int offset = start; offset <= 3678; offset += 89) {
            const int cell = offset / 2;
            if (!inBox(cell / 80 + 1, cell % 80 + 1)) ++written;
        }
    }
    ticks(1);
    // The next pass starts at offset 0 again and carries on the star and colour counts.
    const auto starAt = [&](int k) {
        return host::Cell{kStars[(written + k) % 21],
                          static_cast<std::uint8_t>((written + k) % 16)};
    };
    EXPECT_EQ(host.cell(1, 1), starAt(0));
    EXPECT_EQ(host.cell(2, 54), starAt(3));   // offset 267
    EXPECT_EQ(host.cell(9, 73), starAt(16));  // offset 1424
    // Nothing else changed: only cells at offsets 89 k.
    const auto after = snapshot();
    for (int cell = 0; cell < host::kScreenCells; ++cell) {
        if (after[cell] == before[cell]) continue;
        const bool onThisPass = (2 * cell) % 89 == 0 || (2 * cell + 1) % 89 == 0;
        EXPECT_TRUE(onThisPass) << "cell " << cell;
    }
}

TEST_F(Twink0Test, StopTwinkleBlanksTheFieldAndStopsTheTicks) {
    showBanner("ZEM ANALYSIS");
    ticks(3);
    pokeCell(24, 1, 'S', kStatusColours);
    stopTwinkle();
    const auto stopped = snapshot();
    for (int row = 1; row <= 23; ++row) {
        for (int col = 1; col <= 80; ++col) {
            if (inBox(row, col)) continue;
            EXPECT_EQ(host.cell(row, col), (host::Cell{' ', kPlain})) << row << "," << col;
        }
    }
    EXPECT_EQ(host.at(places::bannerName), "ZEM ANALYSIS");
    EXPECT_EQ(host.cell(24, 1), (host::Cell{'S', kStatusColours}));
    EXPECT_EQ(currentAttribute(), kBannerColours);  // as the banner left it
    ticks(40);
    EXPECT_TRUE(snapshot() == stopped);
}

TEST_F(Twink0Test, StopTwinkleWithoutAStarFieldDoesNothing) {
    pokeCell(5, 5, 'X', 0x4F);
    stopTwinkle();
    EXPECT_EQ(host.cell(5, 5), (host::Cell{'X', 0x4F}));
    showBanner("");
    stopTwinkle();
    pokeCell(5, 5, 'X', 0x4F);
    stopTwinkle();
    EXPECT_EQ(host.cell(5, 5), (host::Cell{'X', 0x4F}));
}

// --- the tick on its own thread -------------------------------------------------------------

TEST_F(Twink0Test, TickThreadAndProgramThreadShareTheDisplaysSafely) {
    std::atomic<bool> done{false};
    std::thread tickThread([&] {
        while (!done.load()) {
            host.ticker().runCallbacks();
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 50; ++round) {
        showBanner("ZEM ANALYSIS");
        stopTwinkle();
        statusClockOn(25, 7, kStatusColours);
        statusClockOn(3, 40, kBannerColours);
        printAt(20, 1, "PROGRAM OUTPUT");
        statusClockOff();
    }
    done = true;
    tickThread.join();
    const std::string clock = clockAt(3, 40);
    EXPECT_EQ(clock.substr(2, 1), ":") << clock;
    EXPECT_EQ(host.cell(1, 1), (host::Cell{' ', kPlain}));
}

}  // namespace
}  // namespace zem::console
