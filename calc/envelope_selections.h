// The envelope selection screens: wall construction, floor type and construction, ceiling type
// and insulation. Each edits its record fields in place and reports Esc through goBack.
#pragma once

#include <string>
#include <string_view>

namespace zem::calc {

// Help topics of the envelope screens.
inline constexpr std::string_view kWallHelpTopic = "wallinsulation1A";
inline constexpr std::string_view kFloorHelpTopic = "foundat2a";
inline constexpr std::string_view kCeilingHelpTopic = "ceilings2a";

// The wall question (insulated or not) and the two wall lists behind it. Opens on the
// current-value phrasing of the factor (a frame wall with R-11 when there is no text yet);
// a choice or Enter finishes with the stored phrasing and goBack clear. Esc on a list goes back
// to the question; Esc on the question sets goBack and keeps the current-value phrasing.
void wallConstructionScreen(float& wallFactor, std::string& wallText, bool& goBack);

// The kind of floor, "B" when none was chosen. Enter and Esc keep the type it opened on.
void floorTypeScreen(std::string& floorType, bool& goBack);

// The construction of the floor type's list. Floors over a conditioned area, basements and
// unknown types show nothing: their fixed factors are set and goBack is left as found.
void floorConstructionScreen(const std::string& floorType, float& floorHeatFactor,
                             float& floorCoolFactor, bool& goBack);

// The kind of ceiling, "B" when none was chosen. Enter and Esc keep the type it opened on.
// Caps Lock stays on after a choice or Enter.
void ceilingTypeScreen(std::string& ceilingType, bool& goBack);

// The insulation of the ceiling type's list. With no ceiling type it sets goBack at once; a
// ceiling under a conditioned space shows nothing, takes no heat gain or loss and clears goBack.
// Caps Lock stays on after Esc.
void ceilingInsulationScreen(const std::string& ceilingType, float& ceilingHeatFactor,
                             float& ceilingCoolFactor, std::string& ceilingInsulationText,
                             bool& goBack);

}  // namespace zem::calc
