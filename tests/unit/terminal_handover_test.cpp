// What passes from one program to the next over a hand-over (the shell's terminal modes and any
// window-size request to undo), and the window-size decisions themselves.
#include <gtest/gtest.h>

#include <termios.h>

#include <cstring>
#include <string>

#include "console/host/terminal/terminal_handover.h"
#include "console/host/terminal/window_size.h"

namespace zem::host {
namespace {

constexpr pid_t kProcess = 4242;
constexpr dev_t kTerminal = 34816;

termios shellLikeModes() {
    termios modes{};
    modes.c_iflag = ICRNL | IXON;
    modes.c_oflag = OPOST | ONLCR;
    modes.c_cflag = CS8 | CREAD;
    modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | IEXTEN;
    modes.c_cc[VINTR] = 3;
    modes.c_cc[VSUSP] = 26;
    modes.c_cc[VMIN] = 1;
    cfsetispeed(&modes, B38400);
    cfsetospeed(&modes, B38400);
    return modes;
}

void expectSameModes(const termios& got, const termios& want) {
    EXPECT_EQ(got.c_iflag, want.c_iflag);
    EXPECT_EQ(got.c_oflag, want.c_oflag);
    EXPECT_EQ(got.c_cflag, want.c_cflag);
    EXPECT_EQ(got.c_lflag, want.c_lflag);
    EXPECT_EQ(std::memcmp(got.c_cc, want.c_cc, sizeof want.c_cc), 0);
    EXPECT_EQ(cfgetispeed(&got), cfgetispeed(&want));
    EXPECT_EQ(cfgetospeed(&got), cfgetospeed(&want));
}

TEST(TerminalHandover, TheNextProgramGetsWhatTheFirstFound) {
    for (const bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "after a size request" : "no size request");
        TerminalHandover sent{shellLikeModes(), std::nullopt};
        if (resized) sent.sizeRequest = SizeRequest{{24, 80}, {25, 80}};
        const auto got =
            decodeHandover(encodeHandover(sent, kProcess, kTerminal), kProcess, kTerminal);
        ASSERT_TRUE(got.has_value());
        expectSameModes(got->shellModes, sent.shellModes);
        ASSERT_EQ(got->sizeRequest.has_value(), resized);
        if (resized) {
            EXPECT_EQ(got->sizeRequest->original, (WindowSize{24, 80}));
            EXPECT_EQ(got->sizeRequest->requested, (WindowSize{25, 80}));
        }
    }
}

// Only this process (exec keeps its id) on this terminal trusts the value; anything else is
// ignored, and the program reads the terminal's modes itself.
TEST(TerminalHandover, AStaleForeignOrDamagedValueIsIgnored) {
    const TerminalHandover sent{shellLikeModes(), SizeRequest{{24, 80}, {25, 80}}};
    const std::string good = encodeHandover(sent, kProcess, kTerminal);
    EXPECT_FALSE(decodeHandover(good, kProcess + 1, kTerminal).has_value());
    EXPECT_FALSE(decodeHandover(good, kProcess, kTerminal + 1).has_value());

    const auto modesStart = good.find(':', good.find(':') + 1) + 1;
    const auto sizeStart = good.rfind(':') + 1;
    std::string nonHex = good;
    nonHex[modesStart] = 'g';
    const std::string withoutSize = good.substr(0, sizeStart - 1);
    const std::string shortModes = good.substr(0, modesStart + 2) + good.substr(sizeStart - 1);
    const std::string prefix = good.substr(0, sizeStart);
    for (const std::string& damaged :
         {std::string(), std::string("-"), nonHex, withoutSize, shortModes, good + ":x",
          prefix + "24x80", prefix + "24x80>", prefix + "0x80>25x80", prefix + "24x80>25x",
          prefix + "24x80>25x80x1", prefix + "24x80>99999x80", prefix + " 24x80>25x80",
          "+" + good}) {
        EXPECT_FALSE(decodeHandover(damaged, kProcess, kTerminal).has_value()) << damaged;
    }
}

TEST(WindowSize, ATooSmallWindowIsAskedForAtLeast80x25) {
    struct Case {
        WindowSize now;
        std::optional<WindowSize> asked;
    };
    for (const Case& c : {Case{{24, 80}, WindowSize{25, 80}}, Case{{20, 60}, WindowSize{25, 80}},
                          Case{{40, 70}, WindowSize{40, 80}}, Case{{24, 132}, WindowSize{25, 132}},
                          Case{{25, 80}, std::nullopt}, Case{{50, 200}, std::nullopt},
                          Case{{0, 0}, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.now.rows) + " x " + std::to_string(c.now.cols));
        EXPECT_EQ(enlargementFor(c.now), c.asked);
    }
    EXPECT_EQ(windowSizeRequest({25, 80}), "\x1b[8;25;80t");
}

// The old size is asked back for only while the window is as it was asked to be.
TEST(WindowSize, TheOldSizeIsAskedBackForOnlyWhenTheWindowIsAsAsked) {
    const SizeRequest request{{24, 80}, {25, 80}};
    EXPECT_TRUE(shouldAskBack(request, {25, 80}));
    EXPECT_FALSE(shouldAskBack(request, {24, 80}));   // the terminal did not grow
    EXPECT_FALSE(shouldAskBack(request, {40, 120}));  // the user chose another size
}

}  // namespace
}  // namespace zem::host
