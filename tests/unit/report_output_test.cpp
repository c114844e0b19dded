// What the reports write and how: the shortest text of a 32-bit number, names made safe to show,
// whole figures, and an output file that is replaced whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "report/text_forms.h"
#include "report/whole_file.h"
#include "tests/support/scratch_directory.h"

namespace zem::report {
namespace {

namespace fs = std::filesystem;

TEST(ReportTextFormsTest, ShortestTextReadsBackToTheSameNumber) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {59437.664F, "59437.664"},
        {0.07F, "0.07"},
        {1.1F, "1.1"},
        {-660.0F, "-660"},
        {1e20F, "1e+20"},
        {0.0F, "0"},
        {1.4182668F, "1.4182668"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NAN"},
    };
    for (const Case& c : cases) {
        // The exact shortest text is checked first. Then, for finite values only, from_chars must
        // read it back to the same float; infinity and NaN are left out because NaN never compares
        // equal.
        EXPECT_EQ(shortestText(c.value), c.text) << c.text;
        float back = 0;
        const std::string text = shortestText(c.value);
        if (std::isfinite(c.value)) {
            ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), back).ec,
                      std::errc{});
            EXPECT_EQ(back, c.value) << c.text;
        }
    }
}

TEST(ReportTextFormsTest, FiguresForPeople) {
    EXPECT_EQ(readableNumber(0.07F), "0.07");
    EXPECT_EQ(readableNumber(-0.5F), "-0.5");
    // Large values switch to an exponent form with six decimals: 12345678 becomes 1.234568E+07.
    EXPECT_EQ(readableNumber(12345678.0F), "1.234568E+07");
    EXPECT_EQ(groupedWhole(59438), "59,438");
    EXPECT_EQ(groupedWhole(-1234567), "-1,234,567");
    EXPECT_EQ(groupedWhole(660), "660");
    EXPECT_EQ(groupedWhole(std::nullopt), "-");
    EXPECT_EQ(percentText(57.28), "57.3 %");
    // A small negative percentage rounds to 0.0 and is shown without a minus sign.
    EXPECT_EQ(percentText(-0.01), "0.0 %");
    EXPECT_EQ(percentText(std::nullopt), "-");
    // 59437.664 is rounded to the whole 59,438 and grouped as the pattern shows.
    EXPECT_EQ(patternNumber(59437.664, "##,###,###"), "59,438");
    // Blanks at both ends of a stored record are dropped.
    EXPECT_EQ(recordText(" Frame wall w/R-11. "), "Frame wall w/R-11.");
    EXPECT_EQ(recordText("\x9A\x1B"), "\u00DC\u2190");  // code page 437, control glyphs too
}

TEST(ReportTextFormsTest, NamesAreShownSafely) {
    struct Case {
        std::string name;
        const char* shown;
    };
    const Case cases[] = {
        {"jobs/diagnos.zem", "jobs/diagnos.zem"},
        {"b\xC3\xBCro.zem", "b\xC3\xBCro.zem"},  // valid UTF-8 stays
        {"bad\x1b[31m\n.zem", "bad\\x1B[31m\\x0A.zem"},
        {"latin\xFC.zem", "latin\\xFC.zem"},  // no UTF-8
        {"c1\xC2\x9B"
         "2J.zem",
         "c1\\xC2\\x9B2J.zem"},             // a C1 control in UTF-8
        {"back\\slash", "back\\x5Cslash"},  // so that \xHH is never ambiguous
        {"overlong\xC0\xAF", "overlong\\xC0\\xAF"},
    };
    // Control bytes, bytes outside valid UTF-8, overlong sequences and the backslash are each
    // written as \xHH in capital hex. Valid UTF-8 is kept as it is.
    for (const Case& c : cases) EXPECT_EQ(shownName(c.name), c.shown) << c.shown;
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::size_t entriesIn(const fs::path& directory) {
    std::size_t count = 0;
    // Counts every entry, files and directories alike, without going into subdirectories.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) ++count;
    return count;
}

TEST(WholeFileTest, WritesNewFilesAndReplacesOldOnesWhole) {
    test::ScratchDirectory scratch;
    const fs::path out = scratch.path() / "report.csv";

    // 0 means success; a failure returns an errno value, as the next test shows.
    ASSERT_EQ(writeFileWhole(out.string(), "first\n"), 0);
    EXPECT_EQ(contentsOf(out), "first\n");
    struct stat info {};
    ASSERT_EQ(::stat(out.c_str(), &info), 0);
    // umask can only be read by setting it, so it is set to 0 and put straight back. With a mask
    // of 022, for example, a new file is expected at 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

    // A file that is there keeps its permissions; the directory holds nothing else afterwards.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
    // The relative name reaches the same file as out only because the scratch directory is the
    // working directory.
    ASSERT_EQ(writeFileWhole("report.csv", "second, longer\n"), 0);  // relative to the cwd
    EXPECT_EQ(contentsOf(out), "second, longer\n");
    EXPECT_EQ(fs::status(out).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A single entry means no temporary or spare file was left beside the report.
    EXPECT_EQ(entriesIn(scratch.path()), 1U);
}

TEST(WholeFileTest, FailuresLeaveNothingBehind) {
    test::ScratchDirectory scratch;
    fs::create_directory(scratch.path() / "folder");
    std::ofstream(scratch.path() / "plain") << "x";
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {(scratch.path() / "missing" / "out.pdf").string(), ENOENT},
        {(scratch.path() / "plain" / "out.pdf").string(), ENOTDIR},
        {(scratch.path() / "folder").string(), EISDIR},
        {(scratch.path() / "folder").string() + "/", EISDIR},
    };
    // Each case fails with its own errno: a missing parent, a parent that is a plain file, and a
    // directory where the file should be, with or without a trailing slash.
    for (const Case& c : cases) EXPECT_EQ(writeFileWhole(c.path, "bytes"), c.error) << c.path;
    // Only folder and plain remain, and folder is empty, so no failed write leaves a partial file.
    EXPECT_EQ(entriesIn(scratch.path()), 2U);
    EXPECT_EQ(entriesIn(scratch.path() / "folder"), 0U);
}

}  // namespace
}  // namespace zem::report
