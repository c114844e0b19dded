// The envelope selection screens: wall construction, floor type and construction, ceiling type
// and insulation. Each edits its record fields in place and returns where the flow goes.
#pragma once

#include <string>
#include <string_view>

#include "console/screen_flow.h"

namespace zem::calc {

// Help topics of the envelope screens.
inline constexpr std::string_view kWallHelpTopic = "wallinsulation1A";
inline constexpr std::string_view kFloorHelpTopic = "foundat2a";
inline constexpr std::string_view kCeilingHelpTopic = "ceilings2a";

// The wall question (insulated or not) and the two wall lists behind it. Opens on the
// current-value phrasing of the factor (a frame wall with R-11 when there is no text yet);
// a choice or Enter finishes with the stored phrasing and goes forward. Esc on a list goes back
// to the question; Esc on the question goes back and keeps the current-value phrasing.
console::Flow wallConstructionScreen(float& wallFactor, std::string& wallText);

// The kind of floor, "B" when none was chosen. Enter and Esc keep the type it opened on.
console::Flow floorTypeScreen(std::string& floorType);

// The construction of the floor type's list. Floors over a conditioned area, basements and
// unknown types show nothing: their fixed factors are set and nothing was asked, so the flow
// passes over the screen in whichever direction it was going.
console::Flow floorConstructionScreen(const std::string& floorType, float& floorHeatFactor,
                                      float& floorCoolFactor);

// The kind of ceiling, "B" when none was chosen. Enter and Esc keep the type it opened on.
// Caps Lock stays on after a choice or Enter.
console::Flow ceilingTypeScreen(std::string& ceilingType);

// The insulation of the ceiling type's list. With no ceiling type it goes back at once; a
// ceiling under a conditioned space shows nothing, takes no heat gain or loss and goes forward,
// whichever way the flow came. Caps Lock stays on after Esc.
console::Flow ceilingInsulationScreen(const std::string& ceilingType, float& ceilingHeatFactor,
                                      float& ceilingCoolFactor, std::string& ceilingInsulationText);

}  // namespace zem::calc
