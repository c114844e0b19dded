// ZEMINSTR: the help pages of the analysis program, kept in zemhlp.slb. F1 on an entry screen
// shows that screen's topic; "I" at the opening prompt opens the contents menu, where a letter
// walks through a short sequence of topics.
#pragma once

#include <optional>
#include <string_view>

#include "console/screen_flow.h"

namespace zem::calc {

inline constexpr std::string_view kHelpLibrary = "zemhlp.slb";
// The two pages of the topic "what you need before you start".
inline constexpr std::string_view kNeededFirstPage = "needed1b";
inline constexpr std::string_view kNeededSecondPage = "needed2";
inline constexpr std::string_view kHelpContentsPage = "helpcontents1";

// Draws a page of the help library, then the title line.
void showHelpScreen(std::string_view page);
// " Press [C] to continue or [R] to return. " in yellow on magenta at (24, 20).
void showHelpLegend();
void playHelpTones();

// How a topic page was left: 'C' or 'R', or nothing for Esc.
using HelpKey = std::optional<char>;

// Shows one topic page and waits for C, R or Esc; F10 offers to leave and shows the page again.
HelpKey showHelpTopic(std::string_view topic);
// The two-page topic: C on the first page shows the second.
HelpKey showNeededTopic();
// The contents menu: letters A to I walk their topics; R returns forward, Esc back.
console::Flow showHelpContents();

}  // namespace zem::calc
