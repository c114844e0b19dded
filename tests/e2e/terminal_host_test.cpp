// The real terminal host in a pseudo-terminal, driven through the small demo program: what
// reaches the terminal, which keys arrive, resizing, and the terminal given back on every way
// out.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"

namespace zem::e2e {
namespace {

// Builds the options that run the demo program under test with the given command-line arguments,
// leaving every other session setting at its default.
SessionOptions demo(std::vector<std::string> arguments = {}) {
    SessionOptions options;
    options.program = ZEM_TERMINAL_DEMO;
    options.arguments = std::move(arguments);
    return options;
}

// Waits until the demo has drawn its first screen.
void waitReady(PtySession& session) {
    // The demo counts as ready only when the title is on row 1 and the bottom-right cell holds its
    // "*", so a half-drawn first screen does not satisfy the wait.
    ASSERT_TRUE(session.waitUntil([&] {
        return session.rowText(1).starts_with("ZEM terminal demo") &&
               session.cell(25, 80).text == "*";
    })) << session.screenText();
}

TEST(TerminalHostDisplay, ColoursGlyphsAndCursorArrive) {
    PtySession session(demo());
    waitReady(session);
    EXPECT_TRUE(session.alternateScreen());
    // Row 3 holds one letter per colour, so that colour 2 is the letter 'C' in column 3 with
    // foreground 2, each on background 0.
    for (int colour = 0; colour < 16; ++colour) {
        const ScreenCell cell = session.cell(3, colour + 1);
        EXPECT_EQ(cell.text, std::string(1, static_cast<char>('A' + colour)));
        EXPECT_EQ(cell.foreground, colour);
        EXPECT_EQ(cell.background, 0) << "colour " << colour;
    }
    // Row 4 shows backgrounds 0 to 7 in its first eight columns, each with foreground 15.
    for (int colour = 0; colour < 8; ++colour) {
        EXPECT_EQ(session.cell(4, colour + 1).background, colour);
        EXPECT_EQ(session.cell(4, colour + 1).foreground, 15);
    }
    // Each box-drawing glyph takes three bytes in UTF-8, so the first nine bytes are the first
    // three cells.
    EXPECT_EQ(session.rowText(5).substr(0, 9), "┌─┐");
    EXPECT_EQ(session.rowText(6).substr(0, 9), "└─┘");
    const ScreenCell corner = session.cell(5, 1);
    EXPECT_EQ(corner.foreground, 14);
    EXPECT_EQ(corner.background, 1);
    EXPECT_FALSE(corner.blink);
    const ScreenCell blinking = session.cell(7, 1);
    EXPECT_TRUE(blinking.blink);
    EXPECT_EQ(blinking.foreground, 14);
    // The bottom-right cell is drawn and nothing scrolled.
    const ScreenCell last = session.cell(25, 80);
    EXPECT_EQ(last.foreground, 0);
    EXPECT_EQ(last.background, 7);
    EXPECT_TRUE(session.rowText(1).starts_with("ZEM terminal demo"));

    // The demo leaves its cursor at row 12, column 5 and visible; typing "c" must then hide it.
    const CursorView cursor = session.cursor();
    EXPECT_EQ(cursor.row, 12);
    EXPECT_EQ(cursor.col, 5);
    EXPECT_TRUE(cursor.visible);
    session.send("c");
    EXPECT_TRUE(session.waitUntil([&] { return !session.cursor().visible; }));
}

TEST(TerminalHostDisplay, TimerTicksRedrawTheCounter) {
    PtySession session(demo());
    waitReady(session);
    ASSERT_TRUE(session.waitForText("ticks 1")) << session.screenText();
    // About 18 ticks a second: after a second the counter is well past 10.
    ASSERT_TRUE(session.waitForText("ticks 2", 3000ms));
    const std::string before = session.rowText(25);
    // Keeps reading the terminal's output for one second, so the counter on row 25 moves on
    // between the two readings.
    session.pump(1000ms);
    // Both readings start with "ticks " (six characters), so substr(6) leaves the number; for
    // example "ticks 40" and then "ticks 58" give 18 ticks.
    const int ticks = std::stoi(session.rowText(25).substr(6)) - std::stoi(before.substr(6));
    // The band of 12 to 24 allows for timing jitter around the expected rate of about 18 a second.
    EXPECT_GE(ticks, 12);
    EXPECT_LE(ticks, 24);
}

TEST(TerminalHostDisplay, EightColourTerminalShowsBrightAsBold) {
    SessionOptions options = demo();
    options.term = "xterm";
    PtySession session(options);
    waitReady(session);
    // With TERM=xterm, bright foreground 14 arrives as 6 with bold (14 minus 8), while the
    // background stays 1.
    const ScreenCell yellow = session.cell(5, 1);  // yellow on blue
    EXPECT_EQ(yellow.foreground, 6);
    EXPECT_TRUE(yellow.bold);
    EXPECT_EQ(yellow.background, 1);
    const ScreenCell green = session.cell(3, 3);  // green on black
    EXPECT_EQ(green.foreground, 2);
    EXPECT_FALSE(green.bold);
}

TEST(TerminalHostDisplay, SmallWindowShowsNoticeUntilEnlarged) {
    PtySession session(demo());
    waitReady(session);
    // The window shrinks to 20 rows by 60 columns, and the notice gives the size as columns x
    // rows.
    session.resize(20, 60);
    ASSERT_TRUE(session.waitForText("Please enlarge the terminal")) << session.screenText();
    EXPECT_TRUE(session.waitForText("60 x 20"));
    EXPECT_EQ(session.screenText().find("ZEM terminal demo"), std::string::npos);

    // Going back to 25 by 80 must redraw the whole first screen, so the same readiness check as at
    // start applies.
    session.resize(25, 80);
    waitReady(session);
    EXPECT_EQ(session.screenText().find("Please enlarge"), std::string::npos);
    EXPECT_EQ(session.cell(5, 1).text, "┌");
    EXPECT_EQ(session.cell(5, 1).background, 1);
    // Keys typed while it was too small still reached the program.
    session.send("x");
    EXPECT_TRUE(session.waitForText("key 120 0 #1"));
}

TEST(TerminalHostKeys, TerminalSequencesArriveAsPcKeys) {
    struct Case {
        const char* name;
        const char* bytes;
        const char* echo;
    };
    const Case cases[] = {
        {"F1", "\x1bOP", "key 0 59"},
        {"F10", "\x1b[21~", "key 0 68"},
        {"Up", "\x1bOA", "key 0 72"},
        {"Home", "\x1bOH", "key 0 71"},
        {"Delete", "\x1b[3~", "key 0 83"},
        {"PgDn", "\x1b[6~", "key 0 81"},
        {"Enter", "\r", "key 13 0"},
        {"Backspace", "\x7f", "key 8 0"},
        {"Tab", "\t", "key 9 0"},
        {"Ctrl+P", "\x10", "key 16 0"},
        {"e acute", "\xc3\xa9", "key 130 0"},
        {"x", "x", "key 120 0"},
    };
    PtySession session(demo());
    waitReady(session);
    int count = 0;
    // Each echo on row 10 carries a running count, so a key that echoes the same text as the one
    // before still needs a fresh line to satisfy the wait.
    for (const Case& c : cases) {
        session.send(c.bytes);
        const std::string expected = std::string(c.echo) + " #" + std::to_string(++count);
        EXPECT_TRUE(session.waitUntil([&] { return session.rowText(10).starts_with(expected); }))
            << c.name << ": " << session.rowText(10);
    }
    // A character outside code page 437 is dropped; the next key is the next one counted.
    session.send(
        "\xe2\x82\xac"
        "z");
    // The three dropped bytes add nothing to the count, so 'z' (122) takes the next number.
    const std::string afterDropped = "key 122 0 #" + std::to_string(++count);
    EXPECT_TRUE(session.waitUntil([&] { return session.rowText(10).starts_with(afterDropped); }))
        << session.rowText(10);
}

TEST(TerminalHostKeys, LoneEscArrivesWithoutVisibleDelay) {
    PtySession session(demo());
    waitReady(session);
    // The clock starts before the Esc is written, so the delay includes the time the program takes
    // to decide that no sequence follows.
    const auto sent = std::chrono::steady_clock::now();
    session.type("{Esc}");
    ASSERT_TRUE(session.waitUntil([&] { return session.rowText(10).starts_with("key 27 0 #1"); }));
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - sent);
    std::printf("lone Esc shown after %lld ms\n", static_cast<long long>(delay.count()));
    EXPECT_LT(delay.count(), 500);  // a terminal's usual Esc wait is a whole second
}

TEST(TerminalHostKeys, CapsLockTurnsTypedLettersToCapitals) {
    PtySession session(demo());
    waitReady(session);
    // In the demo, "k" switches Caps Lock. After it, "x" echoes 88 and the digit 7 is unchanged at
    // 55. A second "k" switches it back, and "x" is 120 again.
    session.send("k");
    ASSERT_TRUE(session.waitForText("#1"));
    session.send("x");
    EXPECT_TRUE(session.waitForText("key 88 0 #2")) << session.rowText(10);
    session.send("7");
    EXPECT_TRUE(session.waitForText("key 55 0 #3")) << session.rowText(10);
    session.send("k");
    ASSERT_TRUE(session.waitForText("#4"));
    session.send("x");
    EXPECT_TRUE(session.waitForText("key 120 0 #5")) << session.rowText(10);
}

TEST(TerminalHostExit, EndingSignalsGiveTheTerminalBack) {
    struct Case {
        const char* name;
        int signalNumber;
        const char* typed;  // typed instead of sending a signal when set
    };
    for (const Case& c : {Case{"SIGTERM", SIGTERM, nullptr}, Case{"SIGHUP", SIGHUP, nullptr},
                          Case{"Ctrl+C", SIGINT, "{Ctrl+C}"}}) {
        // Labels any failure with the case name, since the three cases share one loop.
        SCOPED_TRACE(c.name);
        PtySession session(demo());
        waitReady(session);
        if (c.typed != nullptr) {
            session.type(c.typed);
        } else {
            session.sendSignal(c.signalNumber);
        }
        // The expected status is 128 plus the signal's number, as a shell reports a program that a
        // signal ends.
        expectExitWith(session, 128 + c.signalNumber);
    }
}

TEST(TerminalHostExit, QuitEndsWithStatusZero) {
    PtySession session(demo());
    waitReady(session);
    session.send("q");
    expectExitWith(session, 0);
}

TEST(TerminalHostExit, RestoringTwiceBeforeTheProgramGoesOn) {
    PtySession session(demo());
    waitReady(session);
    // "r" makes the demo restore the terminal twice and then carry on, ending with status 5.
    session.send("r");
    expectExitWith(session, 5);
    // What the program prints afterwards lands on the normal screen.
    EXPECT_NE(session.screenText().find("terminal given back"), std::string::npos)
        << session.screenText();
}

TEST(TerminalHostExit, CrashStillGivesTheTerminalBack) {
    PtySession session(demo());
    waitReady(session);
    // "a" makes the demo abort, so the session must end by SIGABRT rather than by an exit status.
    session.send("a");
    expectKilledBy(session, SIGABRT);
}

TEST(TerminalHostExit, WithoutTerminalFailsWithMessage) {
    // exec gives the shell's place to the demo, so pclose reports the demo's own status. Standard
    // input comes from /dev/null, so there is no terminal, and standard error joins the pipe, so
    // the message can be read.
    const std::string command = std::string("exec ") + ZEM_TERMINAL_DEMO + " </dev/null 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    // The program must have exited by itself, not been ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find("needs a terminal"), std::string::npos) << output;
}

}  // namespace
}  // namespace zem::e2e
