// The shipped choice screens name every key their menu takes, in the menu's order, and the
// View/Edit pages put each item's letter and label on the row where the menu prints its value.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/host/test_host.h"
#include "console/screen_library.h"
#include "tests/support/host_files.h"
#include "tests/support/scratch_directory.h"

namespace zem::console {
namespace {

// The staged input-screen library, copied into a fresh directory made current for the test.
class StagedScreens : public ::testing::Test {
protected:
    StagedScreens() { test::copyStagedFiles(directory.path(), {"zemscrns.slb"}); }
    ~StagedScreens() override { closeLibrary(); }

    void draw(std::string_view name) {
        host.screen().fillRows(1, host::kScreenRows, host::Cell{' ', 0x07});
        ASSERT_EQ(openLibrary("zemscrns.slb"), kLibraryOk);
        ASSERT_EQ(drawNamedScreen(0, 0, name), kLibraryOk) << name;
    }

    // The capital letters the screen names as keys, "A)" or "Y =", in reading order.
    [[nodiscard]] std::string keysShown() const {
        std::string keys;
        for (int row = 1; row <= host::kScreenRows; ++row) {
            const std::string text = " " + host.row(row) + "  ";
            for (std::size_t i = 1; i + 2 < text.size(); ++i) {
                const char c = text[i];
                const bool marked =
                    text[i + 1] == ')' || (text[i + 1] == ' ' && text[i + 2] == '=');
                if (c >= 'A' && c <= 'Z' && text[i - 1] == ' ' && marked) keys += c;
            }
        }
        return keys;
    }

    test::ScratchDirectory directory;
    host::TestHost host;
    host::HostScope scope{host};
};

TEST_F(StagedScreens, ChoiceScreensNameTheirKeysInTheMenusOrder) {
    struct Menu {
        std::string_view screen;
        std::string_view keys;
    };
    constexpr Menu kMenus[] = {
        {"doortype", "ABCDEFGH"}, {"windowtype3", "ABCDEFGHIJKLMNO"},
        {"resorcomm", "RC"},      {"busyesorno", "YN"},
        {"exitzem", "YN"},        {"utilsyesorno", "YN"},
    };
    for (const Menu& menu : kMenus) {
        draw(menu.screen);
        EXPECT_EQ(keysShown(), menu.keys) << menu.screen;
    }
}

TEST_F(StagedScreens, ReviewPagesLabelEachValueOnItsRow) {
    // Page 1 prints its values from column 54, page 2 from column 32 (descriptions from 33);
    // every label ends in an arrow just before them, lettered items carry their letter in front.
    struct Label {
        int row;
        char letter;  // ' ' for a line that cannot be chosen
    };
    constexpr Label kFirstPage[] = {{4, 'A'},  {5, 'B'},  {6, ' '},  {8, 'C'},  {9, 'D'},
                                    {10, ' '}, {12, 'E'}, {13, 'F'}, {14, 'G'}, {15, 'H'},
                                    {16, 'I'}, {18, 'J'}, {19, 'K'}};
    constexpr Label kSecondPage[] = {{4, 'A'},  {5, ' '},  {8, 'B'},  {9, 'C'},  {10, ' '},
                                     {11, ' '}, {12, 'D'}, {13, 'E'}, {14, ' '}, {15, ' '},
                                     {16, 'F'}, {17, ' '}, {18, 'G'}, {19, ' '}, {20, ' '}};
    const auto check = [this](const Label& label, int letterColumn, int arrowColumn) {
        const std::string lead = label.letter == ' ' ? "  " : std::string{label.letter, '.'};
        EXPECT_EQ(host.text(label.row, letterColumn, 2), lead) << "row " << label.row;
        EXPECT_EQ(host.text(label.row, arrowColumn, 2), "> ") << "row " << label.row;
    };

    draw("edmenu1");
    for (const Label& label : kFirstPage) check(label, 11, 53);
    draw("edmenu2");
    for (const Label& label : kSecondPage) check(label, 2, 31);
}

}  // namespace
}  // namespace zem::console
