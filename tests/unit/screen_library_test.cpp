// The screen library reader: plane decoding, the directory walk, result codes, drawing with
// clipping, damaged libraries, showScreen, and the opening screen as the build ships it.
#include "console/screen_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "console/host/test_host.h"
#include "console/slb_decoder.h"
#include "console/slb_source.h"
#include "console/slb_writer.h"
#include "console/text_output.h"
#include "tests/support/host_files.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_places.h"

namespace zem::console {
namespace {

namespace places = test::places;

using slb::Bytes;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// A body with both planes stored as they are, and a colour map when one is given.
Bytes storedBody(int row, int col, int width, int height, const Bytes& characters,
                 const Bytes& attributes, const Bytes& colourMap = {}) {
    // Body layout: row, column, width, height, then a flag that is 1 when a colour map follows.
    // After that come the map's bytes, then the character plane and the attribute plane, each
    // encoded with the stored method.
    Bytes body{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col),
               static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height),
               static_cast<std::uint8_t>(colourMap.empty() ? 0 : 1)};
    body.insert(body.end(), colourMap.begin(), colourMap.end());
    for (const Bytes* plane : {&characters, &attributes}) {
        const Bytes encoded = slb::encodePlane(*plane, slb::kMethodStored);
        body.insert(body.end(), encoded.begin(), encoded.end());
    }
    return body;
}

Bytes library(const std::vector<slb::LibraryEntry>& entries) {
    return slb::buildLibrary(entries);
}

// The ABC/DEF screen at row 5, column 10 that most cases start from.
Bytes sampleBody() {
    // Width 3 by height 2 gives 6 cells, so ABC goes on row 5 and DEF on row 6, all with attribute
    // 0x1E.
    return storedBody(5, 10, 3, 2, bytesOf("ABCDEF"), Bytes(6, 0x1E));
}

// Every cell starts as this sentinel, so any cell a draw changes, or a clip lets through, stands
// out.
constexpr host::Cell kSentinel{'.', 0x47};

class ScreenLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.screen().fillRows(1, host::kScreenRows, kSentinel);
        // A known attribute and cursor are set before each test, so drawing can be shown to leave
        // both alone.
        setCurrentAttribute(0x2A);
        locate(7, 7);
    }
    void TearDown() override { closeLibrary(); }

    // Writes the library into the working directory, opens it and draws the named screen. When the
    // open fails, its result is returned instead, so the caller sees the first result that is not
    // kLibraryOk.
    std::int16_t draw(const Bytes& file, std::string_view name, int row = 0, int col = 0) {
        test::writeHostFile("test.slb", file);
        if (const auto opened = openLibrary("test.slb"); opened != kLibraryOk) return opened;
        return drawNamedScreen(row, col, name);
    }

    // Every cell still the sentinel, except those listed by expected(row, col).
    void expectScreen(const std::function<std::optional<host::Cell>(int, int)>& expected) {
        for (int row = 1; row <= host::kScreenRows; ++row) {
            for (int col = 1; col <= host::kScreenCols; ++col) {
                const host::Cell want = expected(row, col).value_or(kSentinel);
                const host::Cell got = host.cell(row, col);
                // ASSERT stops at the first wrong cell and prints the whole screen, instead of one
                // failure per cell.
                ASSERT_EQ(got, want) << "at " << row << "," << col << "\n" << host.dump();
            }
        }
    }
    void expectUntouched() {
        expectScreen([](int, int) { return std::nullopt; });
    }

    host::TestHost host;
    host::HostScope scope{host};
    test::ScratchDirectory directory;
};

// --- plane decoding ---------------------------------------------------------------------------

TEST(PlaneDecoding, DecodesEveryMethodAndRefusesMalformedPlanes) {
    struct Case {
        const char* what;
        Bytes input;
        std::size_t count;
        std::optional<std::string> expected;  // nothing: malformed
    };
    // Each input is a method byte, a two-byte little-endian length, then that many bytes of data.
    // count is how many output bytes the plane must yield; a case with no expected text must be
    // refused.
    const std::vector<Case> cases = {
        {"stored", {0x00, 3, 0, 'A', 'B', 'C'}, 3, "ABC"},
        {"7-bit run C1 03", {0x01, 2, 0, 0xC1, 0x03}, 3, "AAA"},
        {"7-bit single byte", {0x01, 1, 0, 0x41}, 1, "A"},
        {"7-bit mixed", {0x01, 4, 0, 'A', 0xC2, 2, 'C'}, 4, "ABBC"},
        {"escape word 0x00FF", {0x02, 5, 0, 0xFF, 0x00, 0xFF, 0x05, 0x41}, 5, "AAAAA"},
        {"escape word 0x1234", {0x02, 6, 0, 0x34, 0x12, 0x34, 0x12, 0x05, 0x41}, 5, "AAAAA"},
        {"half an escape word is a literal", {0x02, 4, 0, 0x34, 0x12, 0x34, 'B'}, 2, "4B"},
        {"escape byte last is a literal", {0x02, 3, 0, 0x34, 0x12, 0x34}, 1, "4"},
        {"escaped run of count 0", {0x02, 6, 0, 0xFF, 0x00, 0xFF, 0x00, 'A', 'B'}, 1, "B"},
        {"method 7 escapes like 2", {0x07, 5, 0, 0x2A, 0x00, 0x2A, 0x03, 'z'}, 3, "zzz"},
        {"empty plane", {0x00, 0, 0}, 0, ""},
        {"7-bit run of count 0", {0x01, 3, 0, 0xC1, 0x00, 'A'}, 1, std::nullopt},
        {"7-bit run without count", {0x01, 2, 0, 'A', 0xC1}, 1, std::nullopt},
        {"too few bytes", {0x00, 2, 0, 'A', 'B'}, 3, std::nullopt},
        {"too many bytes", {0x00, 3, 0, 'A', 'B', 'C'}, 2, std::nullopt},
        {"run overflows", {0x01, 2, 0, 0xC1, 0xFF}, 100, std::nullopt},
        {"length past the input", {0x00, 5, 0, 'A'}, 1, std::nullopt},
        {"no room for escape word", {0x02, 1, 0, 0xFF}, 0, std::nullopt},
        {"escaped run cut short", {0x02, 4, 0, 0xFF, 0x00, 0xFF, 0x05}, 5, std::nullopt},
        {"two-byte run cut short", {0x02, 5, 0, 0x34, 0x12, 0x34, 0x12, 0x05}, 5, std::nullopt},
        {"no length", {0x00, 1}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // The output is count + 1 bytes with '#' in the last one. Any write past count shows as a
        // changed last byte, on success or failure.
        Bytes out(c.count + 1, '#');  // one spare byte shows an overrun
        const auto used = slb::decodePlane(c.input, out, c.count);
        if (!c.expected) {
            EXPECT_FALSE(used) << c.what;
            EXPECT_EQ(out.back(), '#') << c.what;
            continue;
        }
        ASSERT_TRUE(used) << c.what;
        // On success the decoder returns how many input bytes it consumed, and that must be the
        // whole input, header included: 3 + 3 = 6 for the stored case.
        EXPECT_EQ(*used, c.input.size()) << c.what;
        EXPECT_EQ(std::string(out.begin(), out.begin() + c.count), *c.expected) << c.what;
        EXPECT_EQ(out.back(), '#') << c.what;
    }
}

TEST(PlaneDecoding, WritesEverySecondByteAndStaysInsideItsOutput) {
    Bytes out(6, '#');
    // The last argument is the stride: count 3 at stride 2 writes offsets 0, 2 and 4 and leaves
    // the bytes between as they were.
    ASSERT_TRUE(slb::decodePlane(Bytes{0x01, 2, 0, 0xC1, 3}, out, 3, 2));
    EXPECT_EQ(std::string(out.begin(), out.end()), "A#A#A#");
    // An output too small for the count at that stride is refused before anything is written.
    Bytes small(4, '#');
    // Offset 4 lies past a 4-byte output, so the call fails and leaves small unchanged.
    EXPECT_FALSE(slb::decodePlane(Bytes{0x01, 2, 0, 0xC1, 3}, small, 3, 2));
    EXPECT_EQ(std::string(small.begin(), small.end()), "####");
}

// --- drawing ----------------------------------------------------------------------------------

TEST_F(ScreenLibraryTest, DrawsTheStoredCellsInPlaceWithoutTouchingCursorOrColours) {
    // Lower-case 'sample' finds 'SAMPLE', and 0 for both row and column keeps the stored place.
    ASSERT_EQ(draw(library({{"SAMPLE", sampleBody()}}), "sample"), kLibraryOk);
    expectScreen([](int row, int col) -> std::optional<host::Cell> {
        if (row < 5 || row > 6 || col < 10 || col > 12) return std::nullopt;
        return host::Cell{static_cast<std::uint8_t>("ABCDEF"[(row - 5) * 3 + col - 10]), 0x1E};
    });
    EXPECT_EQ(host.screen().cursor().row, 7);
    EXPECT_EQ(host.screen().cursor().col, 7);
    EXPECT_EQ(currentAttribute(), 0x2A);
}

TEST_F(ScreenLibraryTest, RowAndColumnArgumentsReplaceTheStoredOnes) {
    // Column 70 replaces the stored column 10, while row 0 keeps the stored row 5; the 3-wide
    // screen then covers columns 70 to 72.
    ASSERT_EQ(draw(library({{"SAMPLE", sampleBody()}}), "SAMPLE", 0, 70), kLibraryOk);
    EXPECT_EQ(host.text(5, 70, 3), "ABC");
    // Row 20 with column 0 puts the two stored rows on rows 20 and 21 at the stored column 10, so
    // DEF is on row 21.
    ASSERT_EQ(drawNamedScreen(20, 0, "SAMPLE"), kLibraryOk);
    EXPECT_EQ(host.text(21, 10, 3), "DEF");
}

TEST_F(ScreenLibraryTest, ColourMapEntryOneTurnsAttributeOneIntoYellowOnBlue) {
    Bytes colourMap(slb::kColourMapEntries, 0x07);
    colourMap[0] = 0x1E;
    colourMap[1] = 0xCF;
    // The attribute plane holds 1, 2, 1, 0. A stored attribute n from 1 up takes map entry n - 1,
    // so 1 gives 0x1E and 2 gives 0xCF.
    const Bytes body = storedBody(1, 1, 4, 1, bytesOf("MAPS"), Bytes{1, 2, 1, 0}, colourMap);
    ASSERT_EQ(draw(library({{"MAPPED", body}}), "mapped"), kLibraryOk);
    EXPECT_EQ(host.cell(1, 1).attribute, 0x1E);
    EXPECT_EQ(host.cell(1, 2).attribute, 0xCF);
    EXPECT_EQ(host.cell(1, 3).attribute, 0x1E);
    EXPECT_EQ(host.cell(1, 4).attribute, 0x00);  // outside the map's indices: as stored
}

TEST_F(ScreenLibraryTest, ScreensOverTheConsoleEdgeAreClipped) {
    // 4 x 3 at row 24, column 79: only (24..25, 79..80) are on the console.
    const Bytes corner = storedBody(24, 79, 4, 3, bytesOf("abcdefghijkl"), Bytes(12, 0x70));
    // A stored row of 0 with the caller passing 0: the row above the console is left out.
    const Bytes top = storedBody(0, 1, 2, 2, bytesOf("wxyz"), Bytes(4, 0x70));
    ASSERT_EQ(draw(library({{"CORNER", corner}, {"TOP", top}}), "corner"), kLibraryOk);
    ASSERT_EQ(drawNamedScreen(0, 0, "top"), kLibraryOk);
    expectScreen([](int row, int col) -> std::optional<host::Cell> {
        const char* corner = "abcdefghijkl";
        // Cell (25, 80) is row 1, column 1 of the 4-wide source: index 1 * 4 + 1 = 5, which is
        // 'f'.
        if (row >= 24 && col >= 79) {
            return host::Cell{static_cast<std::uint8_t>(corner[(row - 24) * 4 + col - 79]), 0x70};
        }
        // The second stored row of 'top' lands on console row 1, so only 'yz' shows.
        if (row == 1 && col <= 2) return host::Cell{static_cast<std::uint8_t>("yz"[col - 1]), 0x70};
        return std::nullopt;
    });
}

// --- the directory walk -----------------------------------------------------------------------

TEST_F(ScreenLibraryTest, NamesAreFoundInCapitalsAndTheFirstMatchWins) {
    const Bytes file = library({
        {"lower", storedBody(1, 1, 1, 1, bytesOf("l"), {0x07})},
        {"WINNUMNORTHWE", storedBody(1, 1, 1, 1, bytesOf("1"), {0x07})},
        {"WINNUMNORTHWE", storedBody(1, 1, 1, 1, bytesOf("2"), {0x07})},
        {"A1-b", storedBody(1, 1, 1, 1, bytesOf("x"), {0x07})},
    });
    // The request is upper-cased before comparing. Of the two WINNUMNORTHWE entries, the first,
    // which draws '1', is used.
    ASSERT_EQ(draw(file, "winnumnorthWE"), kLibraryOk);
    EXPECT_EQ(host.text(1, 1, 1), "1");
    // Stored names are compared as stored. A name kept in lower case, or with a lower-case letter
    // as in 'A1-b', can't match any request once it is upper-cased.
    EXPECT_EQ(drawNamedScreen(0, 0, "lower"), kLibraryNameNotFound);
    EXPECT_EQ(drawNamedScreen(0, 0, "LOWER"), kLibraryNameNotFound);
    EXPECT_EQ(drawNamedScreen(0, 0, "a1-b"), kLibraryNameNotFound);  // '-' and 'b' as stored
    // A prefix of a stored name is not a match, and neither is a name longer than any stored one.
    EXPECT_EQ(drawNamedScreen(0, 0, "winnumnorth"), kLibraryNameNotFound);
    EXPECT_EQ(drawNamedScreen(0, 0, std::string(300, 'A')), kLibraryNameNotFound);
}

TEST_F(ScreenLibraryTest, TheLastEntryIsFoundOnlyWhenItIsWhole) {
    const Bytes whole = library({{"FIRST", sampleBody()}, {"LASTONE", sampleBody()}});
    ASSERT_EQ(draw(whole, "lastone"), kLibraryOk);
    // The last entry is 3 + 7 + 4 bytes: cut it anywhere and it is not there.
    for (std::size_t cut = 1; cut <= 14; ++cut) {
        // The screen is refilled each time, so expectUntouched checks only this cut's draw.
        host.screen().fillRows(1, host::kScreenRows, kSentinel);
        const Bytes shorter(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(draw(shorter, "LASTONE"), kLibraryNameNotFound) << "cut " << cut;
        // A name absent even from the whole library must still come back not found when the
        // directory ends short.
        EXPECT_EQ(drawNamedScreen(0, 0, "MISSING"), kLibraryNameNotFound) << "cut " << cut;
        expectUntouched();
    }
}

TEST_F(ScreenLibraryTest, DirectoriesLongerThanTheBufferAreWalkedToTheirEnd) {
    // 120 entries with names of 1 to 240 bytes: about 15000 bytes of directory, so entries
    // straddle the first block and every refill in different places.
    std::vector<slb::LibraryEntry> entries;
    for (int i = 0; i < 120; ++i) {
        std::string name = "N" + std::to_string(i) + "-";
        // The length is 1 + (2i mod 240), plus the prefix length mod 3, padded with 'Q'. For i =
        // 5, 'N5-' becomes the 11 bytes 'N5-QQQQQQQQ'; for i = 0 the name is cut to just 'N'.
        // Every name still differs from the others.
        name.resize(1 + (i * 2) % 240 + name.size() % 3, 'Q');
        // Marks repeat every 90 entries, which is enough because each draw is checked right after
        // it.
        const auto mark = static_cast<std::uint8_t>('!' + i % 90);
        entries.push_back({name, storedBody(3, 3, 1, 1, Bytes{mark}, Bytes{0x07})});
    }
    // A name that isn't there makes the walk read the whole directory before giving up.
    ASSERT_EQ(draw(library(entries), "missing"), kLibraryNameNotFound);
    for (int i = 0; i < 120; ++i) {
        ASSERT_EQ(drawNamedScreen(0, 0, entries[i].name), kLibraryOk) << entries[i].name;
        EXPECT_EQ(host.cell(3, 3).character, '!' + i % 90) << entries[i].name;
    }
}

// --- result codes for damaged and odd libraries -------------------------------------------------

TEST_F(ScreenLibraryTest, DamagedLibrariesGiveTheirResultAndDrawNothing) {
    // The sample library: header (22), record at 22 (lead 7, body from 29), directory after.
    // Body: row 29, col 30, width 31, height 32, flag 33, character plane at 34, attributes at 43.
    constexpr std::size_t kRecord = 22;
    constexpr std::size_t kBody = 29;
    // Writes a 16-bit value little-endian, the form the record length is kept in.
    auto setLe16 = [](Bytes& f, std::size_t at, int value) {
        f[at] = static_cast<std::uint8_t>(value & 0xFF);
        f[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::int16_t result;
    };
    // Each case damages a fresh copy of the one-screen library and expects a result code and an
    // untouched screen. In the body cases, width 2 asks for 4 cells from a 6-byte plane and height
    // 3 asks for 9. A flag of 1 claims a colour map the body doesn't hold.
    const std::vector<Case> cases = {
        {"shorter than the header", [](Bytes& f) { f.resize(21); }, kLibraryNotOpen},
        {"empty file", [](Bytes& f) { f.clear(); }, kLibraryNotOpen},
        {"wrong signature", [](Bytes& f) { f[16] = 'Y'; }, kLibraryNotOpen},
        {"directory offset past the end", [](Bytes& f) { f[21] = 0x7F; }, kLibraryNameNotFound},
        {"directory offset at the end",
         [](Bytes& f) {
             // Bytes 18..21 hold the directory offset little-endian. Here it is set to the file's
             // size, so the directory would begin exactly where the file ends; the case before it
             // puts 0x7F in the top byte, far past the end.
             const auto end = f.size();
             for (int i = 0; i < 4; ++i) f[18 + i] = static_cast<std::uint8_t>(end >> (8 * i));
         },
         kLibraryNameNotFound},
        {"entry marker wrong", [](Bytes& f) { f[f.size() - 11] = 0xBC; }, kLibraryNameNotFound},
        {"record offset past the end", [](Bytes& f) { f[f.size() - 2] = 0x10; }, kLibraryBadRecord},
        {"record marker wrong", [&](Bytes& f) { f[kRecord + 4] = 0xAB; }, kLibraryBadRecord},
        {"record length under 3", [&](Bytes& f) { setLe16(f, kRecord, 2); }, kLibraryBadRecord},
        {"not a text screen", [&](Bytes& f) { f[kRecord + 6] = 1; }, kLibraryWrongKind},
        {"file ends inside the body", [&](Bytes& f) { setLe16(f, kRecord, 3 + 5000); },
         kLibraryBodyTruncated},
        {"body over 8000 bytes", [&](Bytes& f) { setLe16(f, kRecord, 3 + 8001); }, kLibraryBadBody},
        {"width 0", [&](Bytes& f) { f[kBody + 2] = 0; }, kLibraryBadBody},
        {"height 0", [&](Bytes& f) { f[kBody + 3] = 0; }, kLibraryBadBody},
        {"wider than the console", [&](Bytes& f) { f[kBody + 2] = 81; }, kLibraryBadBody},
        {"taller than the console", [&](Bytes& f) { f[kBody + 3] = 26; }, kLibraryBadBody},
        {"characters decode short", [&](Bytes& f) { f[kBody + 3] = 3; }, kLibraryBadBody},
        {"characters decode long", [&](Bytes& f) { f[kBody + 2] = 2; }, kLibraryBadBody},
        {"colour map runs past the body", [&](Bytes& f) { f[kBody + 4] = 1; }, kLibraryBadBody},
        {"7-bit run of count 0",
         [&](Bytes& f) {
             f[kBody + 5] = slb::kMethodSevenBitRuns;  // items "ABCDEF" become A B C D E F...
             f[kBody + 8] = 0xC1;                      // ...with a run of 'A' ...
             f[kBody + 9] = 0x00;                      // ... repeated 0 times
         },
         kLibraryBadBody},
    };
    for (const Case& c : cases) {
        // A fresh library for each case, so one damage never carries into the next.
        Bytes file = library({{"SAMPLE", sampleBody()}});
        c.damage(file);
        // draw gives the open's own code when opening fails and drawNamedScreen's code otherwise.
        EXPECT_EQ(draw(file, "SAMPLE"), c.result) << c.what;
        // Nothing reaches the screen, even when the damage sits in the body after fields that are
        // valid.
        expectUntouched();
    }
}

TEST_F(ScreenLibraryTest, OpeningNeedsAReadableLibraryOfThatName) {
    EXPECT_EQ(drawNamedScreen(0, 0, "SAMPLE"), kLibraryNotOpen);  // nothing open yet
    EXPECT_EQ(openLibrary("absent.slb"), kLibraryNotOpen);
    // A directory with a library's name can't be opened as one.
    std::filesystem::create_directory("folder.slb");
    EXPECT_EQ(openLibrary("folder.slb"), kLibraryNotOpen);
    test::writeHostFile("good.slb", library({{"SAMPLE", sampleBody()}}));
    EXPECT_EQ(openLibrary("./good.slb"), kLibraryNotOpen);  // a plain name only

    // A read-only library still draws.
    ::chmod("good.slb", 0444);
    // Read access alone is enough to open and draw.
    ASSERT_EQ(openLibrary("good.slb"), kLibraryOk);
    EXPECT_EQ(drawNamedScreen(0, 0, "SAMPLE"), kLibraryOk);
    // Opening closes the open library, even when the new one is not there.
    EXPECT_EQ(openLibrary("absent.slb"), kLibraryNotOpen);
    EXPECT_EQ(drawNamedScreen(0, 0, "SAMPLE"), kLibraryNotOpen);
    EXPECT_EQ(closeLibrary(), kLibraryOk);
    // Closing with nothing open still succeeds.
    EXPECT_EQ(closeLibrary(), kLibraryOk);
}

TEST_F(ScreenLibraryTest, ADiskThatRefusesTheLibraryGivesTheDosCode) {
    test::writeHostFile("good.slb", library({{"SAMPLE", sampleBody()}}));
    struct Case {
        int error;
        std::int16_t code;
    };
    for (const Case& c : {Case{kErrorPermissionDenied, 5}, Case{kErrorTooManyFiles, 4},
                          Case{kErrorDiskNotReady, 21}, Case{kErrorDiskMedia, 31}}) {
        host.files().clearFaults();
        host.files().fail({host::FileCall::kOpen, "GOOD.SLB", c.error});
        // Each injected open failure comes back as the listed DOS code, and no library is left
        // open afterwards.
        EXPECT_EQ(openLibrary("good.slb"), c.code) << c.error;
        EXPECT_EQ(drawNamedScreen(0, 0, "SAMPLE"), kLibraryNotOpen);
    }
    // A read that fails inside the library is a damaged library, drawn nothing of.
    host.files().clearFaults();
    ASSERT_EQ(openLibrary("good.slb"), kLibraryOk);
    host.files().fail({host::FileCall::kRead, "good.slb", kErrorDiskMedia, 1, true});
    // Any code other than kLibraryOk passes here; the exact code for a failed read isn't fixed by
    // this test.
    EXPECT_NE(drawNamedScreen(0, 0, "SAMPLE"), kLibraryOk);
    expectUntouched();
}

// --- showScreen -------------------------------------------------------------------------------

TEST_F(ScreenLibraryTest, ShowScreenWithoutTheLibraryLeavesOnlyTheTitle) {
    setColours(kWhite, kBlue);
    clearTextArea();
    showScreen("opening");
    for (int row = 1; row <= host::kScreenRows; ++row) {
        // 22 blanks put the title's leading blank at column 23, so the text starts at column 24,
        // the cell whose attribute 0x1F is checked.
        const std::string expected = row == 1 ? std::string(22, ' ') + " ZEM ANALYSIS" : "";
        EXPECT_EQ(host.row(row), expected + std::string(80 - expected.size(), ' ')) << row;
    }
    EXPECT_EQ(host.cell(1, 24).attribute, 0x1F);
    // The cursor is left at the start of row 2.
    EXPECT_EQ(host.screen().cursor().row, 2);
    EXPECT_EQ(host.screen().cursor().col, 1);
}

// The library the build stages, against the source it came from.
class ShippedScreensTest : public ScreenLibraryTest {
protected:
    static slb::ScreenSource source(const std::string& name) {
        // Reads the screen's source text from the source tree and parses it, passing the path
        // along.
        const std::string path = std::string(ZEM_SOURCE_DIR) + "/screens/zemscrns/" + name + ".scr";
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return slb::parseScreenSource(text.str(), path);
    }
    void useStagedLibrary() {
        // Copies the staged library into the working directory, where the library is opened by its
        // plain name.
        std::filesystem::copy_file(std::string(ZEM_STAGE_DIR) + "/zemscrns.slb", "zemscrns.slb");
    }
};

TEST_F(ShippedScreensTest, OpeningDrawsExactlyAsItsSourceUnderTheTitle) {
    useStagedLibrary();
    const slb::ScreenSource opening = source("opening");
    setColours(kWhite, kBlue);
    showScreen("opening");
    const slb::ScreenShape& shape = opening.picture.shape;
    // Every cell of the source picture must appear at its stored row and column, with its stored
    // character and attribute.
    for (int r = 0; r < shape.height; ++r) {
        for (int c = 0; c < shape.width; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * shape.width + c;
            const host::Cell want{opening.picture.characters[i], opening.picture.attributes[i]};
            ASSERT_EQ(host.cell(shape.row + r, shape.col + c), want) << r << "," << c;
        }
    }
    EXPECT_EQ(host.at(places::title), " ZEM ANALYSIS");
    EXPECT_EQ(host.cell(3, 2).character, 0xC9);  // the frame's top-left corner
}

TEST_F(ShippedScreensTest, OpeningLeavesThePrintedOverPlacesBlank) {
    useStagedLibrary();
    ASSERT_EQ(openLibrary("zemscrns.slb"), kLibraryOk);
    // The screen is drawn straight from the library, without showScreen, so nothing is printed
    // over it.
    ASSERT_EQ(drawNamedScreen(0, 0, "opening"), kLibraryOk);
    struct Place {
        int row, col, length;
    };
    // The title, the notice line and the key prompt.
    for (const Place& p : {Place{1, 23, 13}, Place{2, 30, 20}, Place{24, 26, 29}}) {
        for (int col = p.col; col < p.col + p.length; ++col) {
            const auto c = host.cell(p.row, col).character;
            // A blank or the sentinel both mean the screen leaves that cell free for text printed
            // later.
            EXPECT_TRUE(c == ' ' || c == kSentinel.character) << p.row << "," << col;
        }
    }
}

}  // namespace
}  // namespace zem::console
