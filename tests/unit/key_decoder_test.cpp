// Keystrokes from the terminal as PC key values.
#include "console/host/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include "console/host/terminal/curses_wide.h"

namespace zem::host {
namespace {

std::optional<Key> character(std::uint32_t c) {
    return decodeKey({false, c});
}
std::optional<Key> keyCode(int code) {
    return decodeKey({true, static_cast<std::uint32_t>(code)});
}

TEST(KeyDecoder, CursesKeyCodesBecomeScanCodes) {
    struct Case {
        int code;
        Key key;
    };
    for (const Case& c : {Case{KEY_F(1), keys::kF1},         Case{KEY_F(5), keys::kF5},
                          Case{KEY_F(10), keys::kF10},       Case{KEY_F(11), extendedKey(133)},
                          Case{KEY_F(12), extendedKey(134)}, Case{KEY_UP, keys::kUp},
                          Case{KEY_DOWN, keys::kDown},       Case{KEY_LEFT, keys::kLeft},
                          Case{KEY_RIGHT, keys::kRight},     Case{KEY_HOME, keys::kHome},
                          Case{KEY_END, keys::kEnd},         Case{KEY_PPAGE, keys::kPageUp},
                          Case{KEY_NPAGE, keys::kPageDown},  Case{KEY_IC, keys::kInsert},
                          Case{KEY_DC, keys::kDelete},       Case{KEY_A1, keys::kHome},
                          Case{KEY_C3, keys::kPageDown},     Case{KEY_BACKSPACE, keys::kBackspace},
                          Case{KEY_ENTER, keys::kEnter},     Case{KEY_BTAB, extendedKey(15)}}) {
        EXPECT_EQ(keyCode(c.code), c.key) << "key code " << c.code;
    }
}

TEST(KeyDecoder, CharactersBecomePcCharacters) {
    struct Case {
        std::uint32_t character;
        std::uint8_t code;
    };
    for (const Case& c :
         {Case{'a', 'a'}, Case{'Z', 'Z'}, Case{'7', '7'}, Case{' ', ' '}, Case{'\r', 13},
          Case{'\n', 13}, Case{127, 8}, Case{8, 8}, Case{27, 27}, Case{'\t', 9}, Case{16, 16},
          Case{1, 1}, Case{0xE9, 130}, Case{0xC7, 128}, Case{0x2592, 177}, Case{0xA0, 255}}) {
        EXPECT_EQ(character(c.character), (Key{c.code, 0})) << "U+" << std::hex << c.character;
    }
}

TEST(KeyDecoder, KeysThePcHasNotAreDropped) {
    EXPECT_EQ(keyCode(KEY_F(13)), std::nullopt);  // Shift+F1 on many terminals
    EXPECT_EQ(keyCode(KEY_MOUSE), std::nullopt);
    EXPECT_EQ(keyCode(KEY_RESIZE), std::nullopt);
    EXPECT_EQ(character(0x20AC), std::nullopt);  // euro sign: not in code page 437
    EXPECT_EQ(character(0x4E2D), std::nullopt);
    // Ctrl+Space would read as the start of an extended key.
    EXPECT_EQ(character(0), std::nullopt);
    // Glyphs that share their byte with a control code must not act as one: a typed heart
    // is not Ctrl+C, a house is not Delete.
    EXPECT_EQ(character(0x2665), std::nullopt);
    EXPECT_EQ(character(0x2302), std::nullopt);
}

}  // namespace
}  // namespace zem::host
