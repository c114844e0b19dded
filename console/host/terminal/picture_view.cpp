// Drawing a one-bit picture on the terminal in braille or half-block characters.
#include "console/host/terminal/picture_view.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "console/host/terminal/curses_wide.h"
#include "console/host/terminal/palette.h"

namespace zem::host {
namespace {

constexpr int kWhite = 15;  // PC colours of a set and a clear pixel
constexpr int kBlack = 0;
constexpr int kPicturePair = 129;  // the first pair after the text screen's 128

// Dots a cell holds across and down.
struct CellDots {
    int across;
    int down;
};
constexpr CellDots cellDots(PictureGlyphs glyphs) {
    return glyphs == PictureGlyphs::kBraille ? CellDots{2, 4} : CellDots{1, 2};
}

// Braille dot bits by position within the cell: [column][row].
constexpr std::uint8_t kBrailleBits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
// A braille character is this base plus the OR of its raised dots' bits from kBrailleBits; a cell
// with no dots is written as a plain space instead of the bare base.
constexpr char32_t kBrailleBase = 0x2800;
// In half-block mode bit 0 of a cell is its top dot and bit 1 its bottom dot, and these three
// characters cover the non-empty cases.
constexpr char32_t kUpperHalf = 0x2580;
constexpr char32_t kLowerHalf = 0x2584;
constexpr char32_t kFullBlock = 0x2588;

// Writes one to three bytes, which covers code points below 0x10000 and so every character passed
// here; 0x2588, for example, becomes E2 96 88.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The pixels [first, last) of a picture span of `pixels` that dot `index` of `dots` covers;
// at least one pixel.
std::pair<int, int> coveredPixels(int index, int dots, int pixels) {
    // The products go through long so that index times pixels cannot overflow int; three dots over
    // 10 pixels cover [0,3), [3,6) and [6,10).
    const int first = static_cast<int>(static_cast<long>(index) * pixels / dots);
    const int last = static_cast<int>(static_cast<long>(index + 1) * pixels / dots);
    // When dots outnumber pixels a dot could cover none, so it is widened to one pixel: four dots
    // over 2 pixels give [0,1), [0,1), [1,2), [1,2).
    return {first, std::max(last, first + 1)};
}

bool dotSet(const MonoPicture& picture, std::pair<int, int> xs, std::pair<int, int> ys) {
    int set = 0;
    int all = 0;
    for (int y = ys.first; y < ys.second; ++y) {
        for (int x = xs.first; x < xs.second; ++x) {
            set += picture.pixel(x, y) ? 1 : 0;
            ++all;
        }
    }
    // One set pixel of three is enough, but four pixels need two, as 3 times 1 is below 4.
    return 3 * set >= all && set > 0;
}

}  // namespace

PictureSupport pictureSupportFor(bool userLocaleIsUtf8, const char* term) {
    if (!userLocaleIsUtf8) return {};
    // Only the first five characters are compared, so any TERM beginning with linux gets half
    // blocks; a missing TERM gets braille.
    const bool linuxConsole = term != nullptr && std::strncmp(term, "linux", 5) == 0;
    return {true, linuxConsole ? PictureGlyphs::kHalfBlocks : PictureGlyphs::kBraille};
}

AdapterReport adapterReportFor(const PictureSupport& support) {
    AdapterReport report;  // a monochrome adapter in its text mode
    if (!support.pictures) return report;
    constexpr int kColourEquipment = 2;  // 80 x 25 colour
    constexpr int kVgaColourDisplay = 8;
    constexpr int kMemoryCode256Kb = 3;
    constexpr int kColourTextMode = 3;
    report.equipmentDisplay = kColourEquipment;
    report.displayCombination = kVgaColourDisplay;
    report.egaBios = true;
    report.egaMonochrome = false;
    report.egaMemoryCode = kMemoryCode256Kb;
    report.egaRowsLessOne = kScreenRows - 1;
    report.monoMemory = false;
    report.colourMemory = true;
    report.videoMode = kColourTextMode;
    report.columns = kScreenCols;
    return report;
}

std::vector<std::string> renderPicture(const MonoPicture& picture, int rows, int cols,
                                       PictureGlyphs glyphs) {
    // Negative sizes count as zero, giving no lines or lines of no width.
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    std::vector<std::string> lines(static_cast<std::size_t>(rows), std::string(cols, ' '));
    // A 4:3 screen in cells twice as tall as wide: 8 cells across for every 3 down.
    const int heightCells = std::min(rows, cols * 3 / 8);
    // With 25 rows and 80 columns, heightCells is min(25, 30) = 25 and widthCells is min(80, 201 /
    // 3) = 67; the +1 rounds eight thirds of the height to the nearest cell instead of down.
    const int widthCells = std::min(cols, (heightCells * 8 + 1) / 3);
    // A terminal under three columns gives zero height, and an empty picture has nothing to
    // sample; either way every row stays blank.
    if (heightCells <= 0 || widthCells <= 0 || picture.width <= 0 || picture.height <= 0) {
        return lines;
    }
    const CellDots dots = cellDots(glyphs);
    // The dot grid, 134 x 100 for 67 x 25 braille cells, is spread over the picture's pixels by
    // coveredPixels, each axis scaled separately.
    const int dotsAcross = widthCells * dots.across;
    const int dotsDown = heightCells * dots.down;
    const int top = (rows - heightCells) / 2;
    // For 67 of 80 columns left is 6, and the padding after the cells fills the other 7.
    const int left = (cols - widthCells) / 2;
    for (int cellRow = 0; cellRow < heightCells; ++cellRow) {
        // Each cell adds one column whether it is a space or a 3-byte UTF-8 character, so a row is
        // cols columns wide but may be longer in bytes.
        std::string line(static_cast<std::size_t>(left), ' ');
        for (int cellCol = 0; cellCol < widthCells; ++cellCol) {
            unsigned bits = 0;
            for (int dx = 0; dx < dots.across; ++dx) {
                for (int dy = 0; dy < dots.down; ++dy) {
                    const auto xs =
                        coveredPixels(cellCol * dots.across + dx, dotsAcross, picture.width);
                    const auto ys =
                        coveredPixels(cellRow * dots.down + dy, dotsDown, picture.height);
                    if (!dotSet(picture, xs, ys)) continue;
                    bits |= glyphs == PictureGlyphs::kBraille ? kBrailleBits[dx][dy] : 1U << dy;
                }
            }
            if (bits == 0) {
                line.push_back(' ');
            } else if (glyphs == PictureGlyphs::kBraille) {
                appendUtf8(line, kBrailleBase + bits);
            } else {
                appendUtf8(line, bits == 3 ? kFullBlock : bits == 1 ? kUpperHalf : kLowerHalf);
            }
        }
        line.append(static_cast<std::size_t>(cols - left - widthCells), ' ');
        // Only heightCells rows from top on are replaced; the rows above and below keep the blank
        // lines built at the start.
        lines[static_cast<std::size_t>(top) + static_cast<std::size_t>(cellRow)] = std::move(line);
    }
    return lines;
}

void PictureView::show(const MonoPicture& picture) {
    const std::lock_guard lock(mutex_);
    // The picture is copied under the mutex, and dirty_ makes the terminal thread's next draw
    // paint it.
    picture_ = picture;
    dirty_ = true;
}

void PictureView::end() {
    const std::lock_guard lock(mutex_);
    // With the picture gone, the next draw reports kPictureEnded once if a picture was on the
    // terminal.
    picture_.reset();
    dirty_ = true;
}

void PictureView::invalidate() {
    const std::lock_guard lock(mutex_);
    dirty_ = true;
}

// With a picture each call returns kPicture but paints only when dirty_ is set; without one it
// returns kText, except the first call after a shown picture, which restores the cursor and
// returns kPictureEnded.
PictureView::Frame PictureView::draw(int rows, int cols, ColourMode mode) {
    const std::lock_guard lock(mutex_);
    if (picture_) {
        if (dirty_) drawLocked(rows, cols, mode);
        dirty_ = false;
        return Frame::kPicture;
    }
    dirty_ = false;
    if (!onScreen_) return Frame::kText;
    onScreen_ = false;
    if (savedCursor_ != ERR) curs_set(savedCursor_);
    return Frame::kPictureEnded;
}

void PictureView::drawLocked(int rows, int cols, ColourMode mode) {
    // The cursor is hidden only when a picture first appears, so savedCursor_ keeps the text
    // screen's visibility rather than the hidden state of an earlier draw.
    if (!onScreen_) savedCursor_ = curs_set(0);
    onScreen_ = true;
    int pair = 0;
    attr_t attributes = A_NORMAL;
    // Without enough colours, or with too few pairs for pair 129, the picture is drawn in pair 0
    // made bold.
    if (mode == ColourMode::kNone || mode == ColourMode::kEight || COLOR_PAIRS <= kPicturePair) {
        attributes = A_BOLD;  // pair 0 is light grey on black: bold makes it white
    } else {
        if (!pairReady_) {
            if (mode == ColourMode::kDirect) {
                // Packs the palette entry's channels into one 0xRRGGBB value for a direct-colour
                // terminal.
                const auto direct = [](Rgb c) { return (c.red << 16) | (c.green << 8) | c.blue; };
                init_extended_pair(kPicturePair, direct(kVgaPalette[kWhite]),
                                   direct(kVgaPalette[kBlack]));
            } else if (mode == ColourMode::kPalette256) {
                init_extended_pair(kPicturePair, xtermIndexOf(kWhite), xtermIndexOf(kBlack));
            } else {
                init_extended_pair(kPicturePair, ansiColourOf(kWhite), ansiColourOf(kBlack));
            }
            pairReady_ = true;
        }
        pair = kPicturePair;
    }
    wattr_set(stdscr, attributes, static_cast<short>(pair), &pair);
    // Every terminal row is rewritten, blank ones included, so no text shows around the picture.
    const std::vector<std::string> lines = renderPicture(*picture_, rows, cols, glyphs_);
    for (int row = 0; row < rows; ++row) {
        mvwaddstr(stdscr, row, 0, lines[static_cast<std::size_t>(row)].c_str());
    }
    // Attributes go back to normal so later text drawing is not left bold or in pair 129.
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    wnoutrefresh(stdscr);
    // wnoutrefresh then doupdate sends the whole picture in one update.
    doupdate();
}

}  // namespace zem::host
