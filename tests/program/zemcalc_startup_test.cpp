// zemcalc from its start to the opening prompt, run in-process on the test host with the built
// screen library: the banner, the status line and clock, the opening screen, the opening prompt
// and its keys.
#include <gtest/gtest.h>

#include <optional>

#include "calc/zemcalc.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

using host::ScreenSnapshot;
using namespace console;
namespace places = test::places;

constexpr const char* kPressAnyKey = " Press any key to continue... ";

class ZemcalcStartup : public ::testing::Test {
protected:
    // Runs the program until it ends (its status) or the script runs out (nothing).
    std::optional<int> run() {
        try {
            return runZemcalc().status;
        } catch (const host::ScriptEnded&) {
            return std::nullopt;
        }
    }

    host::TestHost host;
    host::HostScope scope{host};
    test::CurrentDirectory dir{ZEM_STAGE_DIR};
};

TEST_F(ZemcalcStartup, BannerShowsForThreeSecondsBeforeTheOpeningScreen) {
    std::optional<ScreenSnapshot> duringBanner;
    host.ticker().add([&] {
        if (!duringBanner && host.virtualClock().elapsed() >= 1.5) duringBanner = host.snapshot();
    });
    EXPECT_EQ(run(), std::nullopt);

    ASSERT_TRUE(duringBanner.has_value());
    EXPECT_EQ(duringBanner->at(places::bannerName), "ZEM ANALYSIS");
    EXPECT_EQ(duringBanner->cell(10, 20).character, 218);
    EXPECT_EQ(duringBanner->cell(10, 20).attribute, attributeFor(kYellow, kBlue));
    EXPECT_EQ(duringBanner->text(12, 21, 35), "     ZEM ANALYSIS,  Version 2.0.0sw");

    ASSERT_EQ(host.keyWaits.size(), 1U);
    const ScreenSnapshot& opening = host.keyWaits[0];
    EXPECT_GE(opening.elapsedSeconds, 3.0);
    EXPECT_LT(opening.elapsedSeconds, 3.2);
    // The star field is gone and the opening screen is up, white on blue.
    EXPECT_EQ(opening.at(places::title), " ZEM ANALYSIS");
    EXPECT_EQ(opening.at(places::pressAnyKey), kPressAnyKey);
    EXPECT_EQ(opening.cell(24, 26).attribute, attributeFor(kWhite, kBlue));
    EXPECT_FALSE(opening.cursor.visible);
}

TEST_F(ZemcalcStartup, StatusLineCarriesTheDateAndARunningClock) {
    host.virtualClock().set({2026, 12, 12}, 9 * 3600 + 59 * 60 + 50);
    host.press(host::keys::kEnter, 5);
    EXPECT_EQ(run(), std::nullopt);
    ASSERT_EQ(host.keyWaits.size(), 2U);

    const ScreenSnapshot& opening = host.keyWaits[0];
    EXPECT_EQ(opening.at(places::statusVersion), "ZEM Analysis  ver. 2.0.0sw");
    EXPECT_EQ(opening.at(places::statusDate), "12-12-2026");
    EXPECT_EQ(opening.cell(25, 1).attribute, attributeFor(kBlack, kLightGrey));
    // Switched on at 09:59:53 (after the 3 s banner), it shows a second on.
    EXPECT_EQ(opening.at(places::statusClock), "09:59:54 am");
    // Five seconds later at the opening prompt it has moved on about five seconds.
    const std::string later = host.keyWaits[1].at(places::statusClock);
    EXPECT_TRUE(later == "09:59:58 am" || later == "09:59:59 am") << later;
}

TEST_F(ZemcalcStartup, OpeningPromptIsDrawnInItsColours) {
    host.type("{Enter}");
    EXPECT_EQ(run(), std::nullopt);
    ASSERT_EQ(host.keyWaits.size(), 2U);
    const ScreenSnapshot& prompt = host.keyWaits[1];

    struct Expected {
        int row, col;
        std::string text;
        std::uint8_t attribute;
    };
    const std::string shade(53, static_cast<char>(176));
    const std::uint8_t frame = attributeFor(kBlack, kCyan);
    const std::uint8_t normal = attributeFor(kLightGrey, kBlack);
    for (const Expected& e : {
             Expected{10, 14, " " + shade + " ", frame},
             Expected{11, 14, " ", frame},
             Expected{11, 15, std::string(1, static_cast<char>(176)), frame},
             Expected{11, 67, std::string(1, static_cast<char>(176)) + " ", frame},
             Expected{12, 14, " " + shade + " ", frame},
             Expected{11, 18, " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ",
                      attributeFor(kWhite, kRed)},
             Expected{14, 33, cp437(" ╔═════════╗ "), frame},
             Expected{15, 33, cp437(" ║ (I/N/Q) ║ "), frame},
             Expected{16, 33, cp437(" ╚═════════╝ "), frame},
             Expected{1, 23, " ZEM ANALYSIS", normal},
             Expected{24, 1, "[ESC] to PREV", normal},
             Expected{24, 29, " Make your selection.... ", normal},
             Expected{24, 68, "[F10] to QUIT", normal},
         }) {
        EXPECT_EQ(prompt.text(e.row, e.col, static_cast<int>(e.text.size())), e.text)
            << "at " << e.row << "," << e.col;
        for (int c = e.col; c < e.col + static_cast<int>(e.text.size()); ++c) {
            EXPECT_EQ(prompt.cell(e.row, c).attribute, e.attribute) << e.row << "," << c;
        }
    }
    EXPECT_TRUE(prompt.capsLock);
    EXPECT_FALSE(prompt.cursor.visible);
    // The status line survives the clearing of the work area.
    EXPECT_EQ(prompt.at(places::statusVersion), "ZEM Analysis  ver. 2.0.0sw");
}

TEST_F(ZemcalcStartup, QuitKeysLeaveThroughTheExitQuestions) {
    for (const char* quit : {"Q", "{Esc}", "{F10}"}) {
        SCOPED_TRACE(quit);
        host::TestHost fresh;
        host::HostScope freshScope(fresh);
        fresh.type("{Enter}").type(quit).type("YN");
        int status = -1;
        EXPECT_NO_THROW(status = runZemcalc().status);
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(fresh.keyboard().capsLock());
        // The clock is stopped: seconds later the status row has not changed.
        const std::string row25 = fresh.row(25);
        for (int i = 0; i < 100; ++i) fresh.waitForTick();
        EXPECT_EQ(fresh.row(25), row25);
    }
}

TEST_F(ZemcalcStartup, UnlistedAndLowerCaseKeysAreIgnored) {
    host.type("{Enter}qxz{F1}{Home}");
    EXPECT_EQ(run(), std::nullopt);
    // Every key after the opening screen was read at the same, unchanged prompt.
    ASSERT_EQ(host.keyWaits.size(), 7U);
    for (std::size_t i = 2; i < host.keyWaits.size(); ++i) {
        EXPECT_EQ(host.keyWaits[i].at(places::openingQuestion),
                  host.keyWaits[1].at(places::openingQuestion));
    }
}

TEST_F(ZemcalcStartup, CtrlPShowsTheDedicationThenThePromptAgain) {
    host.type("{Enter}{Ctrl+P}{Enter}");
    EXPECT_EQ(run(), std::nullopt);
    ASSERT_EQ(host.keyWaits.size(), 4U);
    EXPECT_EQ(host.keyWaits[2].at(places::pressAnyKey), kPressAnyKey);
    EXPECT_EQ(host.keyWaits[3].at(places::openingQuestion),
              " DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT? ");
}

}  // namespace
}  // namespace zem::calc
