// The input screen tests' fixture.
#include "tests/support/entry_screen_fixture.h"

#include <algorithm>

#include "console/entry_patterns.h"
#include "console/text_output.h"
#include "tests/support/screen_places.h"

namespace zem::test {

// Sets the scroll region to the work area, then installs the F1 and F10 hooks. The help hook reads
// the legend before it prints its own mark, so each entry in legendWhenHelped is the legend as the
// screen showed it when F1 came. The row-5 marks let a test check that the screen was redrawn
// before its next wait for a key.
void EntryScreenTest::SetUp() {
    console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
    console::setEntryHooks({[this](std::string_view topic) {
                                helpTopics.emplace_back(topic);
                                legendWhenHelped.push_back(host.at(places::helpLegend));
                                console::printAt(5, 1, "HELP PAGE");
                            },
                            [this] {
                                ++exits;
                                console::printAt(5, 1, "EXIT SCREEN");
                            }});
}

long EntryScreenTest::warningsShown() {
    const auto& tones = host.recordingSpeaker().tones;
    // Integer division counts only whole groups of five tones. For example, 10 matching tones give
    // 2 warnings and 7 give 1.
    return std::count(tones.begin(), tones.end(), host::Tone{500, 1}) / 5;
}

bool EntryScreenTest::scriptUsedUp() {
    // The cast relies on the test host's keyboard being the scripted one.
    return static_cast<host::ScriptedKeyboard&>(host.keyboard()).scriptEmpty();
}

}  // namespace zem::test
