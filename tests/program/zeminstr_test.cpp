// The help pages and the contents menu: which page each key leads to, the legend, title and
// tones around a page, Caps Lock, F10 declined, and a missing help library.
#include "calc/zeminstr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/marker_library.h"

namespace zem::calc {
namespace {

using host::charKey;
namespace keys = host::keys;

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
        directory.writeLibrary(
            "zemhlp.slb", {"needed1b",       "needed2",       "businessapp1A",    "commercialapp1A",
                           "peopleapp1A",    "specanalysis1", "outsidetemp1A",    "insidetemp1A",
                           "perimeterapp1a", "wallheigth1A",  "wallinsulation1A", "doors1A",
                           "doors2b",        "windows1A",     "windows1b",        "floorarea1A",
                           "foundat2a",      "ceilings1A",    "ceilings2a",       "helpcontents1"});
        directory.writeLibrary("zemscrns.slb", {"exitzem"});
    }

    // The page shown at each key wait.
    std::vector<std::string> pagesSeen() const {
        std::vector<std::string> pages;
        for (const auto& wait : host.keyWaits) pages.push_back(test::markerOf(wait));
        return pages;
    }

    host::TestHost host;
    host::HostScope scope{host};
    test::MarkerDirectory directory;
};

TEST_F(HelpTest, TopicPageWaitsForCapitalCOrRWithTitleLegendAndTones) {
    host.type("cr").press(keys::kF1).type("C");
    EXPECT_EQ(showHelpTopic("outsidetemp1A"), 'C');
    ASSERT_EQ(host.keyWaits.size(), 4U);
    const auto& page = host.keyWaits[0];
    EXPECT_EQ(test::markerOf(page), "outsidetemp1A");
    EXPECT_EQ(page.text(1, 23, 13), " ZEM ANALYSIS");
    EXPECT_EQ(page.text(24, 20, 41), " Press [C] to continue or [R] to return. ");
    EXPECT_EQ(page.cell(24, 20).attribute,
              console::attributeFor(console::kYellow, console::kMagenta));
    EXPECT_TRUE(page.capsLock);
    EXPECT_FALSE(host.keyboard().capsLock());
    const std::vector<host::Tone> tones = {{300, 1}, {150, 1}, {300, 1}};
    EXPECT_EQ(host.recordingSpeaker().tones, tones);
}

TEST_F(HelpTest, EscLeavesATopicWithNoKey) {
    host.press(keys::kEscape);
    EXPECT_EQ(showHelpTopic("doors1A"), std::nullopt);
    EXPECT_FALSE(host.keyboard().capsLock());
}

TEST_F(HelpTest, F10DeclinedShowsTheSamePageAgain) {
    host.press(keys::kF10).type("N").type("R");
    EXPECT_EQ(showHelpTopic("windows1b"), 'R');
    const std::vector<std::string> expected = {"windows1b", "exitzem", "windows1b"};
    EXPECT_EQ(pagesSeen(), expected);
}

TEST_F(HelpTest, MissingHelpLibraryStillShowsTitleAndLegend) {
    std::filesystem::remove("zemhlp.slb");
    host.type("R");
    EXPECT_EQ(showHelpTopic("floorarea1A"), 'R');
    EXPECT_EQ(host.keyWaits[0].text(1, 23, 13), " ZEM ANALYSIS");
    EXPECT_EQ(host.keyWaits[0].text(24, 20, 41), " Press [C] to continue or [R] to return. ");
}

struct ContentsCase {
    const char* name;
    const char* keys;
    std::vector<std::string> pages;
};

class HelpContents : public HelpTest, public ::testing::WithParamInterface<ContentsCase> {};

TEST_P(HelpContents, LettersWalkTheirTopics) {
    for (const char* k = GetParam().keys; *k != '\0'; ++k) {
        host.press(*k == 'e' ? keys::kEscape : charKey(*k));
    }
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
                     "ICCeeeR",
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
    host.press(keys::kEscape);
    EXPECT_EQ(showHelpContents(), console::Flow::kBack);
    EXPECT_EQ(host.keyWaits[0].cell(10, 40).attribute,
              console::attributeFor(console::kWhite, console::kGreen));
}

}  // namespace
}  // namespace zem::calc
