// The title picture: adapter survey, title choice, picture files in display memory, the wait
// screen, and the pictures ttlmaker writes into the install set.
#include "menu/pixdispl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/program_end.h"
#include "console/text_output.h"
#include "tests/support/host_files.h"

namespace zem::menu {
namespace {

namespace fs = std::filesystem;

// The machines the survey meets, as their probes answer.
host::AdapterReport mda() {
    // A report with every member at its default stands for the plain monochrome machine. Each
    // other machine below starts from this or from cga() and changes only the probes that differ.
    return {};
}
host::AdapterReport cga() {
    host::AdapterReport r;
    r.equipmentDisplay = 2;
    r.monoMemory = false;
    r.colourMemory = true;
    r.videoMode = 3;
    return r;
}
host::AdapterReport egaColour() {
    host::AdapterReport r = cga();
    r.egaBios = true;
    r.egaMemoryCode = 1;
    r.egaRowsLessOne = 24;
    return r;
}
host::AdapterReport egaMono() {
    host::AdapterReport r = mda();
    r.egaBios = true;
    r.egaMonochrome = true;
    r.egaMemoryCode = 3;
    r.egaRowsLessOne = 24;
    return r;
}
host::AdapterReport vgaColour() {
    host::AdapterReport r = egaColour();
    r.displayCombination = 8;
    r.egaMemoryCode = 3;
    return r;
}
host::AdapterReport vgaMono() {
    host::AdapterReport r = egaMono();
    r.displayCombination = 7;
    return r;
}
host::AdapterReport hercules() {
    host::AdapterReport r = mda();
    r.herculesRetrace = true;
    r.herculesMemory = true;
    return r;
}
// Colour is named in the equipment setting, but no colour memory answers and a graphics mode is
// current. The expected survey below still gives this machine the text wait screen.
host::AdapterReport colourNamedNoMemory() {
    host::AdapterReport r = cga();
    r.colourMemory = false;
    r.videoMode = 0x13;
    return r;
}

// Holds one machine's probe answers, the survey they must yield (compared whole with ==) and the
// title chosen from that survey's flags alone.
struct SurveyCase {
    const char* machine;
    host::AdapterReport report;
    AdapterSurvey survey;
    TitleChoice choice;
};

TEST(AdapterSurvey, MachinesGetTheirFlagsAndTitles) {
    const SurveyCase cases[] = {
        {"MDA", mda(), {7, 80, 25, 0, 2}, TitleChoice::kTextWaitScreen},
        {"CGA", cga(), {3, 80, 25, 0, 128 + 1}, TitleChoice::kCgaPicture},
        {"EGA colour", egaColour(), {3, 80, 25, 128, 128 + 4}, TitleChoice::kEgaPicture},
        {"EGA mono", egaMono(), {7, 80, 25, 256, 8}, TitleChoice::kTextWaitScreen},
        {"VGA colour", vgaColour(), {3, 80, 25, 256, 128 + 16}, TitleChoice::kEgaPicture},
        {"VGA mono", vgaMono(), {7, 80, 25, 256, 32}, TitleChoice::kTextWaitScreen},
        {"Hercules", hercules(), {7, 80, 25, 0, 2 + 64}, TitleChoice::kTextWaitScreen},
        {"colour named, no memory, graphics mode",
         colourNamedNoMemory(),
         {0x13, 80, 0, 0, 128},
         TitleChoice::kTextWaitScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        // Both steps are checked for each machine: the survey from the raw report, then the title
        // from only its flags. A wrong flag therefore shows up in both expectations.
        const AdapterSurvey survey = surveyDisplayAdapters(c.report);
        EXPECT_EQ(survey, c.survey);
        EXPECT_EQ(chooseTitle(survey.flags), c.choice);
    }
}

TEST(AdapterSurvey, ChoiceRulesApplyInOrder) {
    const struct {
        std::uint16_t flags;
        TitleChoice choice;
    } cases[] = {
        {1 + 2 + 16, TitleChoice::kCgaPicture},    // CGA memory before everything
        {2 + 4, TitleChoice::kTextWaitScreen},     // monochrome memory before EGA
        {4 + 32 + 128, TitleChoice::kEgaPicture},  // EGA/VGA colour before VGA mono
        {16 + 64, TitleChoice::kEgaPicture},       //
        {8 + 128, TitleChoice::kTextWaitScreen},   // EGA on a monochrome display
        {64, TitleChoice::kTextWaitScreen},        // Hercules
        {128, TitleChoice::kTextWaitScreen},       // colour named, nothing found
        {0, TitleChoice::kEgaPicture},             // nothing at all
    };
    // Each flag value here is a sum of single bits. Every case sets bits that more than one rule
    // would act on, so the expected choice shows which rule is tried first; with no bit at all the
    // EGA picture is chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(chooseTitle(c.flags), c.choice);
    }
}

TEST(DisplayMemory, CgaRowsInterleaveAndTheGapsAreNotShown) {
    // 16391 bytes covers both 8192-byte CGA banks plus a few spare bytes. The loader has to stop
    // at 16384, not at the end of the span.
    std::vector<std::uint8_t> memory(16391, 0);
    memory[0] = 0x80;      // row 0, pixel 0
    // Each row is 640 / 8 = 80 bytes, with the leftmost pixel in the top bit. Byte 80 is the
    // second row of the even bank, which is screen row 2, and 0x01 is its eighth pixel, x = 7.
    memory[80] = 0x01;     // row 2, pixel 7
    memory[7999] = 0x01;   // row 198, pixel 639
    // 8000 = 100 rows x 80 bytes ends the even bank's rows. Bytes 8000..8191 hold no pixels, so
    // the 0xFF here must leave no trace.
    memory[8000] = 0xFF;   // gap after the even rows
    memory[8192] = 0x40;   // row 1, pixel 1
    // 16191 = 8192 + 7999 is the last byte of the odd bank's 100th row, which is screen row 199.
    memory[16191] = 0x01;  // row 199, pixel 639
    memory[16192] = 0xFF;  // gap after the odd rows
    memory[16384] = 0xFF;  // beyond the picture
    const host::MonoPicture picture = pictureFromDisplayMemory(kCgaPicture.graphicsMode, memory);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 200);
    // Pixels are collected row by row and left to right, so the expected list is in that order.
    std::vector<std::pair<int, int>> set;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixel(x, y)) set.emplace_back(x, y);
        }
    }
    const std::vector<std::pair<int, int>> expected = {
        {0, 0}, {1, 1}, {7, 2}, {639, 198}, {639, 199}};
    EXPECT_EQ(set, expected);
}

TEST(DisplayMemory, ShortMemoryLeavesTheRestBlack) {
    // These 81 bytes of 0xFF are all the image gets. Every pixel after them must read as unset
    // rather than fail.
    const std::vector<std::uint8_t> memory(81, 0xFF);  // one EGA row and one byte
    const host::MonoPicture ega = pictureFromDisplayMemory(kEgaPicture.graphicsMode, memory);
    ASSERT_EQ(ega.height, 350);
    // EGA rows are linear: bytes 0..79 fill row 0, and byte 80 sets only pixels 0..7 of row 1,
    // which is why pixel 8 is unset.
    EXPECT_TRUE(ega.pixel(639, 0));
    EXPECT_TRUE(ega.pixel(7, 1));
    EXPECT_FALSE(ega.pixel(8, 1));
    EXPECT_FALSE(ega.pixel(0, 349));
    const host::MonoPicture cga = pictureFromDisplayMemory(kCgaPicture.graphicsMode, memory);
    // Read as CGA, the same byte 80 lands on screen row 2 of the even bank. Row 1 would come from
    // byte 8192, which the span lacks.
    EXPECT_TRUE(cga.pixel(0, 2));
    EXPECT_FALSE(cga.pixel(0, 1));
}

class PictureFileTest : public ::testing::Test {
protected:
    // Members are built in declaration order, and each is built from one declared above it: dir_,
    // host_, scope_, then files_. The host works in the temporary directory so the loader finds
    // the files the tests write there.
    PictureFileTest() : scope_(host_) { host_.files().workIn(dir_.path().string()); }

    // Runs the loader; returns the status it ended the program with, or -1 when it returned.
    int show(const std::string& name, const PictureKind& kind) {
        // showPictureFile ends the program by throwing ProgramEnded. The catch turns that into the
        // status and keeps the report text for the test to check.
        try {
            showPictureFile(files_, name, kind.graphicsMode, kind.byteLimit, kind.segment);
        } catch (const console::ProgramEnded& ended) {
            report_ = ended.report();
            return ended.status();
        }
        return -1;
    }

    test::TempDir dir_;
    host::TestHost host_;
    host::HostScope scope_;
    FileServices files_{host_.files()};
    std::string report_;
};

TEST_F(PictureFileTest, HeaderIsSkippedAndAShortFileFillsLess) {
    // A header that names the other adapter and a wrong length: it is not examined.
    std::vector<std::uint8_t> file = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
    // This is the first byte after the 7-byte header. 0xC0 sets the top two bits, which are pixels
    // 0 and 1 of row 0.
    file.push_back(0xC0);  // row 0: pixels 0 and 1
    // The image is 81 bytes: one full EGA row and one byte of the next. The last byte, at offset
    // 80 of the image, covers row 1, pixels 0..7, and 0x80 sets only pixel 0.
    file.resize(7 + 81, 0);
    file.back() = 0x80;  // row 1, pixel 0
    test::writeHostFile(dir_.path() / "zemttleg.ttl", file);
    // Text and colours are put on screen first, so the checks after the picture show the screen
    // was cleared to the normal attribute, not restored.
    console::setColours(console::kYellow, console::kBlue);
    console::printAt(5, 5, "text before");

    EXPECT_EQ(show("zemttleg.ttl", kEgaPicture), -1);

    ASSERT_EQ(host_.picturesShown.size(), 1U);
    const auto& shown = host_.picturesShown[0];
    EXPECT_TRUE(shown.picture.pixel(0, 0));
    EXPECT_TRUE(shown.picture.pixel(1, 0));
    EXPECT_FALSE(shown.picture.pixel(2, 0));
    EXPECT_TRUE(shown.picture.pixel(0, 1));
    EXPECT_FALSE(shown.picture.pixel(0, 2));
    // The picture stays up for about five seconds of the host's clock.
    EXPECT_NEAR(shown.endedAtSeconds - shown.shownAtSeconds, 5.0, 0.1);
    // Back in text mode: the screen is cleared.
    EXPECT_EQ(host_.row(5), std::string(80, ' '));
    EXPECT_EQ(host_.cell(5, 5).attribute, 0x07);
}

TEST_F(PictureFileTest, StandardCgaPictureEndsTheReadEarly) {
    std::vector<std::uint8_t> file = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
    // This is a full CGA file of 16384 image bytes. The set byte at 8192 is the first of the odd
    // bank, pixel 0 of screen row 1.
    file.resize(7 + 16384, 0);
    file[7 + 8192] = 0x80;  // row 1, pixel 0
    test::writeHostFile(dir_.path() / "zemttlcg.ttl", file);
    EXPECT_EQ(show("zemttlcg.ttl", kCgaPicture), -1);
    ASSERT_EQ(host_.picturesShown.size(), 1U);
    EXPECT_TRUE(host_.picturesShown[0].picture.pixel(0, 1));
    EXPECT_FALSE(host_.picturesShown[0].picture.pixel(0, 0));
}

TEST_F(PictureFileTest, MissingFileIsReportedAndEndsTheProgram) {
    // With no file in the work directory, the loader writes the error on row 1, ends with status 1
    // and shows nothing.
    EXPECT_EQ(show("zemttleg.ttl", kEgaPicture), 1);
    const std::string line = "error 258  occurred while attempting to open the file!";
    EXPECT_EQ(host_.text(1, 1, static_cast<int>(line.size())), line);
    EXPECT_EQ(report_, line);
    EXPECT_TRUE(host_.picturesShown.empty());
}

TEST(TextWaitScreen, BlinkingLineOnBlueForThreeSeconds) {
    host::TestHost pc;
    host::HostScope scope(pc);
    showTextWaitScreen();
    // The bracketed line is 34 characters long from column 23, so it ends at column 56. The
    // brackets carry one attribute and the text inside them another.
    EXPECT_EQ(pc.text(12, 23, 34), "[PLEASE WAIT, INITIALIZING FILES!]");
    EXPECT_EQ(pc.cell(12, 23).attribute, console::attributeFor(26, 1));
    EXPECT_EQ(pc.cell(12, 56).attribute, console::attributeFor(26, 1));
    EXPECT_EQ(pc.cell(12, 24).attribute, console::attributeFor(15, 1));
    // Attribute (7, 1) fills the area from row 1, column 1 to row 24, column 80.
    EXPECT_EQ(pc.cell(1, 1).attribute, console::attributeFor(7, 1));
    EXPECT_EQ(pc.cell(24, 80).attribute, console::attributeFor(7, 1));
    EXPECT_EQ(pc.cell(25, 1).attribute, 0x07);  // the status row is left alone
    EXPECT_NEAR(pc.virtualClock().elapsed(), 3.0, 0.1);
    // Afterwards the current attribute is (7, 8), not the one the screen was drawn in.
    EXPECT_EQ(console::currentAttribute(), console::attributeFor(7, 8));
}

// The art as rows of pixels.
std::vector<std::string> artRows() {
    // Lines that are empty or begin with ';' are not rows of the art.
    std::ifstream in(std::string(ZEM_SOURCE_DIR) + "/assets/title/title.art");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ';') rows.push_back(line);
    }
    return rows;
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes. A missing file gives an empty vector, which the size check in
    // the test catches.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TitlePictureFiles, DecodeToTheArt) {
    const std::vector<std::string> art = artRows();
    ASSERT_FALSE(art.empty());
    const int artHeight = static_cast<int>(art.size());
    const int artWidth = static_cast<int>(art[0].size());
    const struct {
        PictureKind kind;
        std::vector<std::uint8_t> header;
        std::size_t size;
    } files[] = {
        {kEgaPicture, {0xFD, 0x00, 0xA0, 0x00, 0x00, 0x60, 0x6D}, 7 + 28000},
        {kCgaPicture, {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40}, 7 + 16384},
    };
    // Each staged file is a 7-byte header followed by the image: 28000 = 350 x 80 bytes for EGA,
    // and 16384 = two 8192-byte banks for CGA.
    for (const auto& f : files) {
        SCOPED_TRACE(f.kind.fileName);
        const auto bytes = readBytes(std::string(ZEM_STAGE_DIR) + "/" + f.kind.fileName);
        ASSERT_EQ(bytes.size(), f.size);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 7), f.header);
        const auto picture = pictureFromDisplayMemory(
            f.kind.graphicsMode, std::span<const std::uint8_t>(bytes).subspan(7));
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            // Each pixel is compared with the art character its position scales to. For example,
            // with an art 175 rows tall, picture row 349 of 350 reads art row 349 * 175 / 350 =
            // 174.
            const std::string& row = art[static_cast<std::size_t>(y * artHeight / picture.height)];
            for (int x = 0; x < picture.width; ++x) {
                const bool white =
                    row[static_cast<std::size_t>(x * artWidth / picture.width)] == '#';
                // '#' means a set pixel and any other character an unset one; every mismatch is
                // counted.
                if (picture.pixel(x, y) != white) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(TitlePicture, ColourMachineShowsTheEgaPictureFromTheInstallSet) {
    host::TestHost pc;
    host::HostScope scope(pc);
    // A VGA colour machine, which the survey cases give the EGA picture.
    pc.adapters = vgaColour();
    pc.files().workIn(ZEM_STAGE_DIR);
    FileServices files(pc.files());
    showTitlePicture(files);
    ASSERT_EQ(pc.picturesShown.size(), 1U);
    // 350 rows means the EGA picture, not the 200-row CGA one.
    EXPECT_EQ(pc.picturesShown[0].picture.height, 350);
    EXPECT_TRUE(pc.picturesShown[0].picture.pixel(0, 0));  // the frame
}

TEST(TitlePicture, MonochromeMachineGetsTheWaitScreen) {
    host::TestHost pc;
    host::HostScope scope(pc);
    pc.files().workIn(ZEM_STAGE_DIR);
    FileServices files(pc.files());
    showTitlePicture(files);  // the test host's adapters default to monochrome
    EXPECT_TRUE(pc.picturesShown.empty());
    // This is the line without its brackets, so it starts one column right of the opening bracket
    // at column 23.
    EXPECT_EQ(pc.text(12, 24, 32), "PLEASE WAIT, INITIALIZING FILES!");
}

}  // namespace
}  // namespace zem::menu
