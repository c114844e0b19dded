// The help pages and the contents menu: which page each key leads to, the legend, title and
// tones around a page, Caps Lock, F10 declined, and a missing help library.
#include "calc/zeminstr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/marker_library.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

constexpr const char* kHelpPageLegend = " Press [C] to continue or [R] to return. ";

// Each test gets its own TestHost and marker directory. The scope member is declared after the
// host because members are built in declaration order, so the scope always receives a fully built
// host.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Limits scrolling to the work-area rows before any help routine draws.
        console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
        // Each name becomes a page that markerOf reports. The expected page lists below must match
        // these spellings and their case exactly, for example "perimeterapp1a" with a lower-case
        // a.
        directory.writeLibrary(
            "zemhlp.slb", {"needed1b",       "needed2",       "businessapp1A",    "commercialapp1A",
                           "peopleapp1A",    "specanalysis1", "outsidetemp1A",    "insidetemp1A",
                           "perimeterapp1a", "wallheigth1A",  "wallinsulation1A", "doors1A",
                           "doors2b",        "windows1A",     "windows1b",        "floorarea1A",
                           "foundat2a",      "ceilings1A",    "ceilings2a",       "helpcontents1"});
        // The screen library holds only the exitzem page, which F10 shows before asking whether to
        // quit.
        directory.writeLibrary("zemscrns.slb", {"exitzem"});
    }

    // The page shown at each key wait.
    std::vector<std::string> pagesSeen() const {
        std::vector<std::string> pages;
        // There is one entry per key wait, in order, so a page that waits twice or is redrawn
        // appears twice.
        for (const auto& wait : host.keyWaits) pages.push_back(test::markerOf(wait));
        return pages;
    }

    host::TestHost host;
    host::HostScope scope{host};
    test::MarkerDirectory directory;
};

TEST_F(HelpTest, TopicPageWaitsForCapitalCOrRWithTitleLegendAndTones) {
    // The lower-case c, the lower-case r and F1 are each read at the same page. Only the capital C
    // returns, which gives four waits in all.
    host.type("cr{F1}C");
    EXPECT_EQ(showHelpTopic("outsidetemp1A"), 'C');
    ASSERT_EQ(host.keyWaits.size(), 4U);
    const auto& page = host.keyWaits[0];
    EXPECT_EQ(test::markerOf(page), "outsidetemp1A");
    EXPECT_EQ(page.at(places::title), " ZEM ANALYSIS");
    EXPECT_EQ(page.at(places::helpPageLegend), kHelpPageLegend);
    // Column 20 of row 24 lies inside the legend, so it is checked for the legend's
    // yellow-on-magenta colour.
    EXPECT_EQ(page.cell(24, 20).attribute,
              console::attributeFor(console::kYellow, console::kMagenta));
    // Caps Lock is on while the page waits and is turned off again once the topic returns.
    EXPECT_TRUE(page.capsLock);
    EXPECT_FALSE(host.keyboard().capsLock());
    const std::vector<host::Tone> tones = {{300, 1}, {150, 1}, {300, 1}};
    EXPECT_EQ(host.recordingSpeaker().tones, tones);
}

TEST_F(HelpTest, EscLeavesATopicWithNoKey) {
    host.type("{Esc}");
    // Esc gives nullopt, which callers can tell apart from a C or R answer.
    EXPECT_EQ(showHelpTopic("doors1A"), std::nullopt);
    EXPECT_FALSE(host.keyboard().capsLock());
}

TEST_F(HelpTest, F10DeclinedShowsTheSamePageAgain) {
    host.type("{F10}NR");
    EXPECT_EQ(showHelpTopic("windows1b"), 'R');
    // F10 shows exitzem, N declines the exit and the topic is drawn again, so R is read at the
    // redrawn page.
    const std::vector<std::string> expected = {"windows1b", "exitzem", "windows1b"};
    EXPECT_EQ(pagesSeen(), expected);
}

TEST_F(HelpTest, MissingHelpLibraryStillShowsTitleAndLegend) {
    // With the page text gone, the frame is still drawn and the keys are still read.
    std::filesystem::remove("zemhlp.slb");
    host.type("R");
    EXPECT_EQ(showHelpTopic("floorarea1A"), 'R');
    EXPECT_EQ(host.keyWaits[0].at(places::title), " ZEM ANALYSIS");
    EXPECT_EQ(host.keyWaits[0].at(places::helpPageLegend), kHelpPageLegend);
}

// name becomes the suffix of the generated test name through the lambda at the end of the
// instantiation. keys are typed before the run, and pages lists the expected markers in order.
struct ContentsCase {
    const char* name;
    const char* keys;
    std::vector<std::string> pages;
};

class HelpContents : public HelpTest, public ::testing::WithParamInterface<ContentsCase> {};

TEST_P(HelpContents, LettersWalkTheirTopics) {
    host.type(GetParam().keys);
    // Every sequence ends with R at the contents, which leaves with kForward.
    EXPECT_EQ(showHelpContents(), console::Flow::kForward);
    EXPECT_EQ(pagesSeen(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HelpContents,
    ::testing::Values(
        ContentsCase{"FloorsAndCeilingsOneAfterTheOther",
                     "ICCCCR",
                     {"helpcontents1", "floorarea1A", "foundat2a", "ceilings1A", "ceilings2a",
                      "helpcontents1"}},
        ContentsCase{"EscStepsBackAndLeavesFromTheFirst",
                     "ICC{Esc}{Esc}{Esc}R",
                     {"helpcontents1", "floorarea1A", "foundat2a", "ceilings1A", "foundat2a",
                      "floorarea1A", "helpcontents1"}},
        ContentsCase{"RReturnsToTheContentsFromAnyTopic",
                     "DCRR",
                     {"helpcontents1", "outsidetemp1A", "insidetemp1A", "helpcontents1"}},
        ContentsCase{"TheTwoPageTopicRunsOnce",
                     "ACCR",
                     {"helpcontents1", "needed1b", "needed2", "helpcontents1"}},
        ContentsCase{
            "OneTopicLetters",
            "CCECR",
            {"helpcontents1", "specanalysis1", "helpcontents1", "perimeterapp1a", "helpcontents1"}},
        ContentsCase{"LowerCaseAndUnlistedKeysAreIgnored",
                     "ijZR",
                     {"helpcontents1", "helpcontents1", "helpcontents1", "helpcontents1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, EscLeavesTheContentsGoingBack) {
    host.type("{Esc}");
    EXPECT_EQ(showHelpContents(), console::Flow::kBack);
    // The contents page is identified by its white-on-green cell at row 10, column 40.
    EXPECT_EQ(host.keyWaits[0].cell(10, 40).attribute,
              console::attributeFor(console::kWhite, console::kGreen));
}

}  // namespace
}  // namespace zem::calc
