// The screen library compiler's pieces: reading screen sources, choosing plane encodings and
// colour maps, and the library layout that the reader walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "console/slb_decoder.h"
#include "console/slb_reader.h"
#include "console/slb_source.h"
#include "console/slb_writer.h"

namespace zem::slb {
namespace {

// The picture rows are 4, 4 and 6 characters wide, so the shape is 6 by 3 at row 10, column 20;
// the '\r' is dropped and short rows are padded with spaces. The empty colours row keeps the first
// colour, and the second gives 'y' to column 2 and 'h' to column 3.
constexpr const char* kSmallSource =
    "# a comment\n"
    "screen nonZero\n"
    "at 10 20\n"
    "colour w = white on red\n"
    "colour y = yellow on red blinking\n"
    "colour h = 0x3F\n"
    "blank 11 22 3\n"
    "text\n"
    "|┌──┐\n"
    "|│   \r\n"
    "|└──┘ ░\n"
    "colours\n"
    "|\n"
    "| yh\n";

TEST(ScreenSource, ReadsPictureColoursAndPlaces) {
    const ScreenSource s = parseScreenSource(kSmallSource, "small.scr");
    EXPECT_EQ(s.name, "nonZero");
    // The screen is recorded at its 'screen' line, 2, after the comment; the blank is recorded at
    // its own line, 7.
    EXPECT_EQ(s.line, 2);
    EXPECT_EQ(s.picture.shape, (ScreenShape{10, 20, 6, 3}));
    const Bytes characters{0xDA, 0xC4, 0xC4, 0xBF, ' ', ' ',  //
                           0xB3, ' ',  ' ',  ' ',  ' ', ' ',  //
                           0xC0, 0xC4, 0xC4, 0xD9, ' ', 0xB0};
    EXPECT_EQ(s.picture.characters, characters);
    Bytes attributes(18, 0x4F);  // the first colour fills
    // Index 6 + 1 is row 2, column 2: 'y', yellow (E) on red (4) with the blink bit 0x80, gives
    // 0xCE; the 'h' beside it takes 0x3F exactly as written.
    attributes[7] = 0xCE;
    attributes[8] = 0x3F;
    EXPECT_EQ(s.picture.attributes, attributes);
    ASSERT_EQ(s.blanks.size(), 1U);
    EXPECT_EQ(s.blanks[0].line, 7);
}

TEST(ScreenSource, FaultsAreReportedAtTheirFileAndLine) {
    struct Case {
        std::string source;
        std::string message;  // the start of what()
    };
    const std::string head = "screen s\nat 1 1\ncolour w = white on blue\n";
    const std::vector<Case> cases = {
        {head + "text\n|ab\tc\n", "x.scr:5: column 3: a control character"},
        {head + "text\n|ok\n|€\n", "x.scr:6: column 1: a character code page 437 lacks"},
        {head + "text\n|ab\ncolours\n|wq\n", "x.scr:7: column 2: no colour has this letter"},
        {head + "size 2 1\ntext\n|abc\n", "x.scr:6: the text row is wider than the screen"},
        {head + "blank 1 2 1\ntext\n|abc\n", "x.scr:4: row 1, column 2 is printed over"},
        {"screen s\nat 25 80\ncolour w = white on blue\ntext\n|ab\n",
         "x.scr:2: a 2 x 1 screen at row 25, column 80 does not fit"},
        {"at 1 1\ntext\n|a\n", "x.scr:1: no 'screen NAME' line"},
        {head + "colour k = pink on blue\n", "x.scr:4: unknown colour 'pink'"},
        {head + "colour k = blue on yellow\n", "x.scr:4: a background is one of the eight"},
        {head + "colour w = red on blue\n", "x.scr:4: colour 'w' is defined twice"},
        {head + "|a\n", "x.scr:4: a picture row outside"},
        {head + "text\n|a\n\n|b\n", "x.scr:7: a picture row outside"},
        {head + "frame\n", "x.scr:4: unknown directive 'frame'"},
        {head + "text\n|\xC3\n", "x.scr:5: the row is not valid UTF-8"},
        {"screen s\nat 1 1\ntext\n|a\n", "x.scr:1: no 'colour' line"},
    };
    for (const Case& c : cases) {
        try {
            (void)parseScreenSource(c.source, "x.scr");
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const SourceError& e) {
            // rfind from position 0 matches only at the start, so this checks that what() begins
            // with the message, file and line included.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0U)
                << e.what() << "\nexpected: " << c.message;
        }
    }
}

// --- encodings --------------------------------------------------------------------------------

Bytes decoded(const Bytes& plane, std::size_t count) {
    // The buffer is sized to the plane's cell count, and the decoder must report using every byte
    // of the encoded plane, so trailing or missing bytes fail.
    Bytes out(count);
    const auto used = decodePlane(plane, out, count);
    EXPECT_TRUE(used && *used == plane.size());
    return out;
}

TEST(PlaneEncoding, TheSmallestMethodIsChosenAndDecodesBack) {
    Bytes everyByte(256);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    // Every byte value four times over: any one-byte escape costs more than a word would.
    Bytes everyByteWithRuns;
    for (int i = 0; i < 4; ++i) {
        everyByteWithRuns.insert(everyByteWithRuns.end(), everyByte.begin(), everyByte.end());
    }
    // Because every value appears, no single byte is free to escape with; the 600-byte run of 0xCD
    // is what makes escaped runs smaller than storing.
    everyByteWithRuns.insert(everyByteWithRuns.end(), 600, 0xCD);
    Bytes longRun(700, 0x1E);  // over 255: split into several runs

    struct Case {
        const char* what;
        Bytes plane;
        std::uint8_t method;
        std::size_t escapeBytes;  // for escaped runs: 1 or 2
    };
    const std::vector<Case> cases = {
        {"high bytes without runs", {0xC9, 0xCD, 'a', 0xBB, 'b'}, kMethodStored, 0},
        {"7-bit bytes with runs", {'a', 'a', 'a', 'a', 'b', 0x1F}, kMethodSevenBitRuns, 0},
        {"7-bit run over 255", longRun, kMethodSevenBitRuns, 0},
        {"box line", {0xC9, 0xCD, 0xCD, 0xCD, 0xCD, 0xCD, 0xCD, 0xBB}, kMethodEscapedRuns, 1},
        {"every byte value and a run", everyByteWithRuns, kMethodEscapedRuns, 2},
    };
    for (const Case& c : cases) {
        const Bytes plane = encodeSmallestPlane(c.plane);
        EXPECT_EQ(plane[0], c.method) << c.what;
        if (c.method == kMethodEscapedRuns) {
            // The test reads byte 4 of an escaped-runs plane as non-zero exactly when a two-byte
            // escape was chosen.
            EXPECT_EQ(plane[4] != 0 ? 2U : 1U, c.escapeBytes) << c.what;
        }
        EXPECT_EQ(decoded(plane, c.plane.size()), c.plane) << c.what;
    }
}

TEST(PlaneEncoding, EveryMethodRoundTripsAwkwardPlanes) {
    // Planes full of the escape bytes themselves, and runs next to them.
    const std::vector<Bytes> planes = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF},
        {0x34, 0x34, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12, 0x34},
        {0x00},
        Bytes(1000, 0x00),
    };
    for (const Bytes& p : planes) {
        for (int escape : {0x00, 0x34, 0xFF}) {
            // Each escape is tried on planes that contain it, both beside runs and alone, and must
            // still decode to the same bytes.
            EXPECT_EQ(decoded(encodePlane(p, kMethodEscapedRuns, escape), p.size()), p);
        }
        EXPECT_EQ(decoded(encodePlane(p, kMethodEscapedRuns, 0x5678), p.size()), p);
        EXPECT_EQ(decoded(encodePlane(p, kMethodStored), p.size()), p);
    }
    // This plane is exactly the escape word's low byte followed by its high byte, and that pairing
    // is refused; a one-byte 0x34 escape on planes holding 0x34 is accepted above.
    EXPECT_THROW((void)encodePlane(Bytes{0x34, 0x12}, kMethodEscapedRuns, 0x1234),
                 std::invalid_argument);
    // 7-bit runs refuse any byte of 0x80 or more.
    EXPECT_THROW((void)encodePlane(Bytes{0x80}, kMethodSevenBitRuns), std::invalid_argument);
}

TEST(BodyEncoding, AColourMapIsUsedOnlyWhereItMakesTheBodySmaller) {
    // Shape fields run row, column, width, height, as ScreenShape{10, 20, 6, 3} showed: 80 by 10
    // from row 2, column 1 is 800 cells.
    ScreenPicture picture{{2, 1, 80, 10}, Bytes(800, ' '), Bytes(800, 0x1F)};
    EXPECT_EQ(encodeBody(picture)[4], 0);  // attributes below 0x80 run as well without a map
    // Short runs of a blinking attribute: as colour indices they take 7-bit runs of 2 bytes
    // instead of escaped runs of 3.
    for (std::size_t i = 0; i < 800; i += 8) {
        // Alternating runs of four 0x9C and four 0x1F cells, 100 of each.
        std::fill_n(picture.attributes.begin() + static_cast<std::ptrdiff_t>(i), 4, 0x9C);
    }
    const Bytes body = encodeBody(picture);
    EXPECT_NE(body[4], 0);
    std::array<std::uint8_t, kCellBufferBytes> cells{};
    ASSERT_TRUE(decodeBody(body, cells));
    // Character and attribute bytes alternate: index 1 is the first cell's attribute and index 9
    // the fifth's, which lies just after the first 0x9C run.
    EXPECT_EQ(cells[1], 0x9C);
    EXPECT_EQ(cells[9], 0x1F);

    // Column 2 plus width 80 reaches column 81.
    picture.shape.col = 2;  // 80 wide from column 2 does not fit
    EXPECT_THROW((void)encodeBody(picture), std::invalid_argument);
}

TEST(LibraryLayout, RecordsThenDirectoryAsTheReaderExpects) {
    const Bytes body{1, 1, 1, 1, 0, 0, 1, 0, 'x', 0, 1, 0, 0x07};
    const Bytes file = buildLibrary(std::vector<LibraryEntry>{{storedName("one-a"), body}});
    // With 13 body bytes, 22 + 7 + 13 = 42 bytes lead up to the directory, which adds 3 + 5 + 4 =
    // 12, for 54 in all.
    ASSERT_EQ(file.size(), 22U + 7 + body.size() + 3 + 5 + 4);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 18), kSignature);
    // After the 18-byte signature, a little-endian 32-bit offset points at the directory, which
    // starts right after the single record.
    EXPECT_EQ(readLe32(&file[18]), 22U + 7 + body.size());
    // The name is stored as 'ONE-A' nine bytes from the end; find below still matches 'One-A'.
    EXPECT_EQ(std::string(file.end() - 9, file.end() - 4), "ONE-A");

    ScreenLibrary reader;
    ASSERT_EQ(reader.open(std::make_unique<MemoryLibraryFile>(file)), console::kLibraryOk);
    std::uint32_t offset = 0;
    ASSERT_EQ(reader.find("One-A", offset), console::kLibraryOk);
    EXPECT_EQ(offset, 22U);
    ScreenShape shape;
    ASSERT_EQ(reader.load(offset, shape), console::kLibraryOk);
    EXPECT_EQ(reader.cells()[0], 'x');
}

}  // namespace
}  // namespace zem::slb
