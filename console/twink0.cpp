// The status line, the banner, and switching the clock and the star field on and off. Each
// running clock or star field is owned by its tick callback, so it goes away with the host's
// ticker; the program reaches it through its session.
#include "console/twink0.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "console/host/host.h"
#include "console/session.h"
#include "console/status_clock.h"
#include "console/text_output.h"
#include "console/twinkle.h"

namespace zem::console {
namespace {

constexpr int kClockRow = 25;
constexpr int kClockCol = 7;
constexpr int kBannerWidth = kBannerRight - kBannerLeft + 1;  // 41 characters a line

TickDisplays& tickDisplays() {
    return session().tickDisplays;
}

// Between the two vertical bars of the banner box.
constexpr int kBannerInside = kBannerWidth - 2;
constexpr std::string_view kVersionLine = "     ZEM ANALYSIS,  Version 2.0.0sw    ";
constexpr std::array<std::string_view, 3> kCreditLines = {
    "  Heating and cooling loads in Btu/hr  ",
    "  with air flows and cooling tonnage   ",
    "  for homes and commercial buildings   ",
};
static_assert(kVersionLine.size() == kBannerInside);
static_assert(std::all_of(kCreditLines.begin(), kCreditLines.end(),
                          [](std::string_view line) { return line.size() == kBannerInside; }));

std::array<std::string, 7> bannerLines() {
    const std::string bar(1, '\xB3');
    const std::string rule(kBannerInside, '\xC4');
    return {
        "\xDA" + rule + "\xBF",
        bar + std::string(kBannerInside, ' ') + bar,
        bar + std::string(kVersionLine) + bar,
        bar + std::string(kCreditLines[0]) + bar,
        bar + std::string(kCreditLines[1]) + bar,
        bar + std::string(kCreditLines[2]) + bar,
        "\xC0" + rule + "\xD9",
    };
}

std::string statusLineText(host::CalendarDate today) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month % 100, today.day % 100,
                  today.year % 10000);
    return std::string(26, ' ') + "ZEM Analysis  ver. 2.0.0sw" + std::string(10, ' ') + date +
           std::string(8, ' ');
}

}  // namespace

void showStatusLine(bool clockOn) {
    auto& host = host::current();
    setColours(kBlack, kLightGrey);
    // Written cell by cell: printing into column 80 of the last row must not scroll.
    const std::string line = statusLineText(host.clock().today());
    const std::uint8_t attribute = currentAttribute();
    host.screen().locked([&](host::TextScreen& screen) {
        for (int col = 1; col <= host::kScreenCols; ++col) {
            screen.write(kStatusRow, col,
                         host::Cell{static_cast<std::uint8_t>(line[col - 1]), attribute});
        }
        screen.setCursor(kStatusRow, 1);
    });
    setColours(kLightGrey, kBlack);
    if (clockOn) {
        statusClockOn(kClockRow, kClockCol, attributeFor(kBlack, kLightGrey));
    } else {
        statusClockOff();
    }
}

void statusClockOn(int row, int col, std::uint8_t attribute) {
    auto& host = host::current();
    auto& running = tickDisplays().clock;
    const host::TimeOfDay now = host.clock().timeOfDay();
    if (auto clock = running.get()) {
        clock->place(row, col, attribute, now);
        return;
    }
    auto clock = std::make_shared<StatusClock>(host.screen());
    clock->place(row, col, attribute, now);
    running.start(host.ticker(), clock);
}

void statusClockOff() {
    tickDisplays().clock.stop();
}

int bannerTitleColumn(std::size_t titleLength) {
    const int length = static_cast<int>(std::min<std::size_t>(titleLength, 1000));
    return std::max(1, kBannerLeft + (kBannerWidth - 1 - length) / 2);
}

void showBanner(std::string_view title) {
    auto& host = host::current();
    setColours(kLightGrey, kBlack);
    clearTextArea();
    setColours(kYellow, kBlue);
    showCursor(false);
    const auto lines = bannerLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        printAt(kBannerTop + static_cast<int>(i), kBannerLeft, lines[i], true);
    }
    showCursor(false);
    printAt(kBannerTop + 1, bannerTitleColumn(title.size()), title, true);

    auto& running = tickDisplays().twinkle;
    running.stop();  // only one star field at a time; the screen was just cleared
    auto twinkle = std::make_shared<Twinkle>(host.screen());
    twinkle->fill();
    running.start(host.ticker(), twinkle);
}

void stopTwinkle() {
    // The tick is released first, so that no pass can draw over the erased field.
    if (auto twinkle = tickDisplays().twinkle.stop()) twinkle->erase();
}

}  // namespace zem::console
