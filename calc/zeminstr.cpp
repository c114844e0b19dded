// The help pages and the contents menu: pages are drawn from the help library over whatever is
// on the screen, with the title, the legend and three tones; capital letters only answer.
#include "calc/zeminstr.h"

#include <array>
#include <span>

#include "calc/xitprgm.h"
#include "console/host/keys.h"
#include "console/keyboard_ops.h"
#include "console/screen_library.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"

namespace zem::calc {
namespace {

using host::charKey;
using host::Key;
namespace keys = host::keys;

// Played high, low, high by playHelpTones.
constexpr int kHelpToneHighHz = 300;
constexpr int kHelpToneLowHz = 150;

// The topics behind each letter of the contents menu, in the order they are walked.
struct ContentsEntry {
    char letter;
    // An empty span sends the letter to showNeededTopic instead of walkTopics.
    std::span<const std::string_view> topics;  // empty: the two-page topic
};

constexpr std::array<std::string_view, 3> kBusinessTopics = {"businessapp1A", "commercialapp1A",
                                                             "peopleapp1A"};
constexpr std::array<std::string_view, 1> kSpecialTopics = {"specanalysis1"};
constexpr std::array<std::string_view, 2> kTemperatureTopics = {"outsidetemp1A", "insidetemp1A"};
constexpr std::array<std::string_view, 1> kPerimeterTopics = {"perimeterapp1a"};
constexpr std::array<std::string_view, 2> kWallTopics = {"wallheigth1A", "wallinsulation1A"};
constexpr std::array<std::string_view, 2> kDoorTopics = {"doors1A", "doors2b"};
constexpr std::array<std::string_view, 2> kWindowTopics = {"windows1A", "windows1b"};
constexpr std::array<std::string_view, 4> kFloorCeilingTopics = {"floorarea1A", "foundat2a",
                                                                 "ceilings1A", "ceilings2a"};

// Searched in order for each key in showHelpContents. Only 'A' has no topic list.
constexpr std::array<ContentsEntry, 9> kContents = {{
    {'A', {}},
    {'B', kBusinessTopics},
    {'C', kSpecialTopics},
    {'D', kTemperatureTopics},
    {'E', kPerimeterTopics},
    {'F', kWallTopics},
    {'G', kDoorTopics},
    {'H', kWindowTopics},
    {'I', kFloorCeilingTopics},
}};

// Caps Lock is turned on last, so that unshifted letter keys arrive as the capitals showHelpTopic
// waits for.
void drawTopicPage(std::string_view topic) {
    showHelpScreen(topic);
    showHelpLegend();
    playHelpTones();
    console::capsLockOn();
}

// Walks a letter's topics: C goes on, Esc goes back one (leaving from the first), R ends.
void walkTopics(std::span<const std::string_view> topics) {
    std::size_t index = 0;
    for (;;) {
        // Requires a non-empty span, since topics[0] is read first. Esc arrives as nullopt and
        // takes the else branch.
        const HelpKey key = showHelpTopic(topics[index]);
        if (key == 'R') return;
        if (key == 'C') {
            // With two topics, C on the second page makes index 2, which equals the size, so
            // control returns to the contents menu.
            if (++index == topics.size()) return;
        } else {
            if (index == 0) return;
            --index;
        }
    }
}

void drawContents() {
    // The work area is cleared in white on light green before the tones and the contents page are
    // drawn.
    console::setColours(console::kWhite, console::kLightGreen);
    console::clearTextArea();
    playHelpTones();
    showHelpScreen(kHelpContentsPage);
    console::capsLockOn();
}

}  // namespace

// The help library is opened for this one draw and closed again before the title is printed at row
// 1, column 23, with the line ended.
void showHelpScreen(std::string_view page) {
    console::openLibrary(kHelpLibrary);
    console::drawNamedScreen(0, 0, page);
    console::closeLibrary();
    console::printAt(1, 23, " ZEM ANALYSIS", true);
}

void showHelpLegend() {
    console::setColours(console::kYellow, console::kMagenta);
    console::printAt(24, 20, " Press [C] to continue or [R] to return. ");
}

void playHelpTones() {
    console::playTones({{kHelpToneHighHz}, {kHelpToneLowHz}, {kHelpToneHighHz}});
}

HelpKey showHelpTopic(std::string_view topic) {
    drawTopicPage(topic);
    for (;;) {
        const Key key = console::waitKey();
        // Only capital C and R match. Lower-case letters and other keys loop back to waitKey. The
        // key code is returned as the char.
        if (key == charKey('C') || key == charKey('R')) {
            console::capsLockOff();
            return static_cast<char>(key.code);
        }
        if (key == keys::kEscape) {
            console::capsLockOff();
            return std::nullopt;
        }
        // exitProgram returns only when the user stays. Its screens have drawn over the page, so
        // the colours are reset and the page is drawn again with its legend and tones.
        if (key == keys::kF10) {
            exitProgram();
            console::setNormalColours();
            drawTopicPage(topic);
        }
    }
}

HelpKey showNeededTopic() {
    const HelpKey first = showHelpTopic(kNeededFirstPage);
    // R or Esc on the first page ends the topic without showing the second page, and that key is
    // passed back.
    if (first != 'C') return first;
    return showHelpTopic(kNeededSecondPage);
}

console::Flow showHelpContents() {
    drawContents();
    for (;;) {
        const Key key = console::waitKey();
        // R returns kForward. Any key that is not R, Esc, F10 or a listed letter just waits again.
        if (key == charKey('R')) return console::Flow::kForward;
        if (key == keys::kEscape) {
            console::capsLockOff();
            return console::Flow::kBack;
        }
        if (key == keys::kF10) {
            exitProgram();
            console::setNormalColours();
            drawContents();
            continue;
        }
        // The letters are distinct, so at most one entry matches a key.
        for (const ContentsEntry& entry : kContents) {
            if (key != charKey(entry.letter)) continue;
            if (entry.topics.empty()) {
                showNeededTopic();
            } else {
                walkTopics(entry.topics);
            }
            // The menu is redrawn after a topic walk, however the walk ended.
            drawContents();
        }
    }
}

}  // namespace zem::calc
