// Pictures on the terminal: what the terminal can show, and the picture as braille or
// half-block text scaled into the terminal.
#include "console/host/terminal/picture_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zem::host {
namespace {

// A 640 x 350 picture with the pixels inside [x0, x1) x [y0, y1) set.
MonoPicture pictureWithBlock(int x0, int y0, int x1, int y1) {
    MonoPicture picture{640, 350, std::vector<std::uint8_t>(80 * 350, 0)};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            picture.bits[static_cast<std::size_t>(y * 80 + x / 8)] |=
                static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return picture;
}

TEST(PictureSupport, FollowsTheLocaleAndTheConsole) {
    EXPECT_FALSE(pictureSupportFor(false, "xterm-256color").pictures);
    const PictureSupport xterm = pictureSupportFor(true, "xterm-256color");
    EXPECT_TRUE(xterm.pictures);
    EXPECT_EQ(xterm.glyphs, PictureGlyphs::kBraille);
    EXPECT_EQ(pictureSupportFor(true, "linux").glyphs, PictureGlyphs::kHalfBlocks);
    EXPECT_EQ(pictureSupportFor(true, nullptr).glyphs, PictureGlyphs::kBraille);
}

TEST(RenderPicture, FullPictureFillsACentredFourByThreeArea) {
    const MonoPicture white = pictureWithBlock(0, 0, 640, 350);
    const std::string fullBraille = "\u28FF";
    const struct {
        int rows;
        int cols;
        int top;
        int left;
        int height;
        int width;
    } cases[] = {
        {25, 80, 0, 6, 25, 67},  // as tall as the terminal
        {40, 80, 5, 0, 30, 80},  // as wide as the terminal
        {1, 2, 0, 0, 0, 0},      // too small for anything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
        const auto lines = renderPicture(white, c.rows, c.cols, PictureGlyphs::kBraille);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.rows));
        for (int r = 0; r < c.rows; ++r) {
            const bool inside = r >= c.top && r < c.top + c.height;
            std::string expected = std::string(c.cols, ' ');
            if (inside) {
                expected = std::string(c.left, ' ');
                for (int i = 0; i < c.width; ++i) expected += fullBraille;
                expected += std::string(c.cols - c.left - c.width, ' ');
            }
            EXPECT_EQ(lines[static_cast<std::size_t>(r)], expected) << "row " << r;
        }
    }
}

TEST(RenderPicture, DotsFollowThePixels) {
    // The top-left quarter of the picture set: at 8 x 3 cells the area is 8 cells wide and 3
    // tall, 16 x 12 braille dots or 8 x 6 half blocks.
    const MonoPicture quarter = pictureWithBlock(0, 0, 320, 175);
    const auto braille = renderPicture(quarter, 3, 8, PictureGlyphs::kBraille);
    EXPECT_EQ(braille[0], "\u28FF\u28FF\u28FF\u28FF    ");
    EXPECT_EQ(braille[1], "\u281B\u281B\u281B\u281B    ");  // top two dot rows of four
    EXPECT_EQ(braille[2], "        ");
    const auto blocks = renderPicture(quarter, 3, 8, PictureGlyphs::kHalfBlocks);
    EXPECT_EQ(blocks[0], "\u2588\u2588\u2588\u2588    ");
    EXPECT_EQ(blocks[1], "\u2580\u2580\u2580\u2580    ");
    EXPECT_EQ(blocks[2], "        ");
}

TEST(RenderPicture, ThinLinesSurviveTheReduction) {
    // A two-pixel line across an EGA picture drawn at 80 x 25, where a dot row stands for 3.5
    // pixel rows: the line must still show, all the way across, on one row of cells.
    const MonoPicture line = pictureWithBlock(0, 100, 640, 102);
    const auto lines = renderPicture(line, 25, 80, PictureGlyphs::kBraille);
    int rowsWithDots = 0;
    for (const auto& text : lines) {
        const auto glyphs = std::count(text.begin(), text.end(), '\xE2');  // braille lead bytes
        if (glyphs == 0) continue;
        ++rowsWithDots;
        EXPECT_EQ(glyphs, 67);
    }
    EXPECT_EQ(rowsWithDots, 1);
}

}  // namespace
}  // namespace zem::host
