// The occupant, equipment and lighting screens: their lines, help topics, the above-zero rule,
// the kept count and the redraw after help.
#include "calc/internal_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/analysis_record.h"
#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/entry_screen_fixture.h"

namespace zem::calc {
namespace {

// Expected cell attributes: the current-value line is drawn yellow on blue, and the title cell on
// row 1 must return to light grey on black once help has been shown.
constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::uint8_t kLightGreyOnBlack = 0x07;

// The help hook records each topic asked for, then paints "HELP PAGE" in white on red at row 5. A
// screen that redraws itself after help leaves neither the text nor those colours behind.
class InternalLoadScreensTest : public test::EntryScreenTest {
protected:
    // A help page in colours of its own, and F10 doing nothing.
    void SetUp() override {
        EntryScreenTest::SetUp();
        console::setEntryHooks({[this](std::string_view topic) {
                                    helpTopics.emplace_back(topic);
                                    console::setColours(console::kWhite, console::kRed);
                                    console::printAt(5, 1, "HELP PAGE");
                                },
                                {}});
    }
};

struct LoadScreen {
    const char* name;
    console::Flow (*enter)(float&);
    int column;  // of the current-value line on row 12
    const char* textAfter;
    const char* helpTopic;
};

// Each test runs the same keys against all three entry functions; the column and trailing text are
// what each screen prints on row 12.
const LoadScreen kLoadScreens[] = {
    {"persons", enterPersonCount, 11, "] PERSONS entered at this time. ", "peopleapp1A"},
    {"equipment", enterEquipmentCount, 12, "] units entered at this time. ", "equiphlp"},
    {"lights", enterLightCount, 12, "] units entered at this time. ", "liteshlp"},
};

// A refused count shows one warning, and a space dismisses it before the next entry; the stored
// count changes only when an accepted entry ends the screen.
TEST_F(InternalLoadScreensTest, CountsMustBeAboveZero) {
    struct Case {
        const char* name;
        float start;
        const char* keys;  // " " after a refused count acknowledges the warning
        float stored;
        Flow flow;
        long warnings;
    };
    const Case cases[] = {
        {"Enter keeps", 2, "{Enter}", 2, kForward, 0},
        {"half a unit", 2, ".5{Enter}", 0.5F, kForward, 0},
        {"zero refused", 2, "0{Enter} {Enter}", 2, kForward, 1},
        {"negative refused", 2, "-4{Enter} {Enter}", 2, kForward, 1},
        {"text reads as zero", 2, "abc{Enter} {Enter}", 2, kForward, 1},
        {"kept zero refused until a count is typed", 0, "{Enter} 12{Enter}", 12, kForward, 1},
        {"Esc keeps", 2, "{Esc}", 2, kBack, 0},
        {"Esc after a refusal keeps the opening count", 2, "0{Enter} {Esc}", 2, kBack, 1},
    };
    for (const LoadScreen& screen : kLoadScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screen.name) + ": " + c.name);
            host.type(c.keys);
            // The warning counter runs across all cases, so only the difference over this one call
            // is compared.
            const long warningsBefore = warningsShown();
            float count = c.start;
            EXPECT_EQ(screen.enter(count), c.flow);
            EXPECT_EQ(count, c.stored);
            EXPECT_EQ(warningsShown() - warningsBefore, c.warnings);
        }
    }
}

// After the opening reset, Enter keeps the count, so both the record and the row 12 line show 2.
TEST_F(InternalLoadScreensTest, OpeningResetShowsTwoPersons) {
    AnalysisRecord record;
    openingReset(record);
    host.type("{Enter}");
    EXPECT_EQ(enterPersonCount(record.personCount), kForward);
    EXPECT_EQ(record.personCount, 2);
    EXPECT_EQ(host.text(12, 11, 26), " There are currently [ 2 ]");
}

TEST_F(InternalLoadScreensTest, EachScreenShowsItsLineAndIsRedrawnAfterHelp) {
    for (const LoadScreen& screen : kLoadScreens) {
        SCOPED_TRACE(screen.name);
        // Cleared so that snapshots 0 and 1 are this screen's first two key waits: before F1 and
        // after help returns.
        host.keyWaits.clear();
        host.type("{F1}3{Enter}");
        float count = 1.5F;
        EXPECT_EQ(screen.enter(count), kForward);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(helpTopics.back(), screen.helpTopic);

        const std::string line = " There are currently [ 1.5 " + std::string(screen.textAfter);
        // Both waits must show the opening 1.5 and no trace of the help page.
        for (const int wait : {0, 1}) {
            const host::ScreenSnapshot& shown = host.keyWaits[wait];
            EXPECT_EQ(shown.text(12, screen.column, static_cast<int>(line.size())), line);
            EXPECT_EQ(shown.cell(12, screen.column).attribute, kYellowOnBlue);
            EXPECT_EQ(shown.text(5, 1, 9), "         ");
            EXPECT_EQ(shown.cell(1, 23).attribute, kLightGreyOnBlack);
        }
        EXPECT_EQ(host.text(17, 38, 2), "3 ");
    }
    // The topics accumulate over the loop, one per screen.
    EXPECT_EQ(helpTopics.size(), 3U);
}

}  // namespace
}  // namespace zem::calc
