// Key notation as the tests type it: characters and braced key names to PC keys, for the test
// host's scripted user and, as the bytes a terminal sends, for the end-to-end sessions.
#include "console/host/key_notation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "tests/e2e/terminal_keys.h"

// After everything else: the terminal description's header defines many short macros.
#include <curses.h>
#include <term.h>

namespace zem::host {
namespace {

using Keys = std::vector<Key>;

TEST(KeyNotation, CharactersAndNamedKeysBecomeTheirKeys) {
    struct Case {
        const char* text;
        Keys keys;
    };
    const Case cases[] = {
        {"N{Enter}", {charKey('N'), keys::kEnter}},
        {"{F10}Y", {keys::kF10, charKey('Y')}},
        {"0\r \x1b", {charKey('0'), keys::kEnter, charKey(' '), keys::kEscape}},
        {"{Esc}{F1}{Backspace}{Tab}", {keys::kEscape, keys::kF1, keys::kBackspace, keys::kTab}},
        {"{Up}{Down}{Left}{Right}", {keys::kUp, keys::kDown, keys::kLeft, keys::kRight}},
        {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}",
         {keys::kHome, keys::kEnd, keys::kPageUp, keys::kPageDown, keys::kInsert, keys::kDelete}},
        {"{F2}{F5}{F9}", {keys::kF2, keys::kF5, keys::kF9}},
        {"{Ctrl+P}{Ctrl+C}{Ctrl+Z}", {keys::kCtrlP, Key{3, 0}, Key{26, 0}}},
        {"{{Esc}", {charKey('{'), charKey('E'), charKey('s'), charKey('c'), charKey('}')}},
        {"a}b", {charKey('a'), charKey('}'), charKey('b')}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysFromNotation(c.text), c.keys) << c.text;
    }
}

TEST(KeyNotation, AMisspeltOrUnclosedNameFailsInsteadOfBeingTyped) {
    for (const char* text : {"{F11}", "{enter}", "{Ctrl+p}", "{Ctrl+}", "{}", "A{Enter", "{"}) {
        EXPECT_THROW((void)keysFromNotation(text), std::invalid_argument) << text;
    }
}

TEST(KeyNotation, TheScriptedUserTypesItAndTypesAheadWithIt) {
    TestHost host;
    host.typeAhead("{F1}a").type("b{Esc}");
    Keys typed;
    while (const auto key = host.keyboard().poll()) typed.push_back(*key);
    EXPECT_EQ(typed, (Keys{keys::kF1, charKey('a'), charKey('b'), keys::kEscape}));
}

// The end-to-end sessions type as an xterm does with the keypad switched on: each key's bytes are
// those the terminal description gives, which are what curses decodes in the programs.
TEST(TerminalKeys, FunctionAndCursorKeysAreTheSequencesOfTheTerminalDescription) {
    int status = 0;
    ASSERT_EQ(setupterm(const_cast<char*>("xterm-256color"), -1, &status), OK) << status;
    struct Case {
        const char* keys;
        const char* capability;
    };
    const Case cases[] = {
        {"{F1}", "kf1"},        {"{F2}", "kf2"},      {"{F3}", "kf3"},     {"{F4}", "kf4"},
        {"{F5}", "kf5"},        {"{F6}", "kf6"},      {"{F7}", "kf7"},     {"{F8}", "kf8"},
        {"{F9}", "kf9"},        {"{F10}", "kf10"},    {"{Up}", "kcuu1"},   {"{Down}", "kcud1"},
        {"{Left}", "kcub1"},    {"{Right}", "kcuf1"}, {"{Home}", "khome"}, {"{End}", "kend"},
        {"{PgUp}", "kpp"},      {"{PgDn}", "knp"},    {"{Ins}", "kich1"},  {"{Del}", "kdch1"},
        {"{Backspace}", "kbs"},
    };
    for (const Case& c : cases) {
        // tigetstr answers nothing for a capability the description lacks, -1 for one it
        // does not know.
        const char* expected = tigetstr(const_cast<char*>(c.capability));
        ASSERT_NE(expected, nullptr) << c.capability;
        ASSERT_NE(reinterpret_cast<std::intptr_t>(expected), -1) << c.capability;
        EXPECT_EQ(e2e::terminalBytes(std::string(c.keys)), expected) << c.keys;
    }
    // Characters are sent as themselves, code page 437 letters as UTF-8.
    EXPECT_EQ(e2e::terminalBytes(std::string("N{Enter}{Esc}{Ctrl+C}")), "N\r\x1b\x03");
    EXPECT_EQ(e2e::terminalBytes(Key{130, 0}), "\xc3\xa9");
    del_curterm(cur_term);
}

}  // namespace
}  // namespace zem::host
