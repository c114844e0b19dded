// The help library as the build stages it: every page the help module asks for is there, covers
// rows 2-23 so that nothing of the screen underneath shows through, and leaves the title on row 1
// and the help legend on row 24 to the program.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "console/host/test_host.h"
#include "console/screen_library.h"

namespace zem::console {
namespace {

constexpr host::Cell kSentinel{'.', 0x47};

// The topic pages in the program's spelling, then the contents page.
constexpr std::array<std::string_view, 24> kHelpPages = {
    "needed1b",         "needed2",       "businessapp1A",   "commercialapp1A", "peopleapp1A",
    "specanalysis1",    "outsidetemp1A", "insidetemp1A",    "perimeterapp1a",  "wallheigth1A",
    "wallinsulation1A", "doors1A",       "doors2b",         "windows1A",       "windows1b",
    "floorarea1A",      "foundat2a",     "ceilings1A",      "ceilings2a",      "datehlp",
    "equiphlp",         "liteshlp",      "loadbreakdown1A", "helpcontents1",
};

constexpr int kFirstPageRow = 2;
constexpr int kLastPageRow = 23;
constexpr int kTitleRow = 1;
constexpr int kTitleCol = 23;
constexpr int kTitleLength = 13;  // " ZEM ANALYSIS"
constexpr int kLegendRow = 24;

class HelpPagesTest : public ::testing::Test {
protected:
    HelpPagesTest() { std::filesystem::current_path(ZEM_STAGE_DIR); }
    ~HelpPagesTest() override {
        closeLibrary();
        std::filesystem::current_path(previous_);
    }

    // A cell the program prints over: the page left it alone or drew a blank there.
    bool leftFree(int row, int col) const {
        const host::Cell cell = host.cell(row, col);
        return cell == kSentinel || cell.character == ' ';
    }

    std::filesystem::path previous_ = std::filesystem::current_path();
    host::TestHost host;
    host::HostScope scope{host};
};

TEST_F(HelpPagesTest, EveryPageCoversItsRowsAndLeavesTitleAndLegendFree) {
    for (const std::string_view page : kHelpPages) {
        SCOPED_TRACE(page);
        host.screen().fillRows(1, host::kScreenRows, kSentinel);
        ASSERT_EQ(openLibrary("zemhlp.slb"), kLibraryOk);
        ASSERT_EQ(drawNamedScreen(0, 0, page), kLibraryOk);
        ASSERT_EQ(closeLibrary(), kLibraryOk);

        for (int row = kFirstPageRow; row <= kLastPageRow; ++row) {
            for (int col = 1; col <= host::kScreenCols; ++col) {
                ASSERT_NE(host.cell(row, col), kSentinel)
                    << "shows through at " << row << "," << col << "\n"
                    << host.dump();
            }
        }
        for (int col = kTitleCol; col < kTitleCol + kTitleLength; ++col) {
            EXPECT_TRUE(leftFree(kTitleRow, col)) << "title row, column " << col;
        }
        for (int col = 1; col <= host::kScreenCols; ++col) {
            EXPECT_TRUE(leftFree(kLegendRow, col)) << "legend row, column " << col;
        }
    }
}

}  // namespace
}  // namespace zem::console
