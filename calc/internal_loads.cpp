// The occupant, office equipment and lighting count screens.
#include "calc/internal_loads.h"

#include "console/entry_patterns.h"

namespace zem::calc {
namespace {

constexpr int kCountRow = 12;
constexpr int kEchoColumn = 38;
constexpr std::string_view kCountLead = " There are currently [";
// Shared by the equipment and lighting screens; the person screen passes its own tail naming
// PERSONS.
constexpr std::string_view kUnitsTail = "] units entered at this time. ";

// Builds the number screen for one count and lets console::enterNumber edit `count` in place; its
// Flow is returned unchanged, so the sequence goes back on Esc and on otherwise.
console::Flow enterCount(std::string_view screenName, int column, std::string_view textAfter,
                         std::string_view helpTopic, float& count) {
    // The kGreaterThanZero rule refuses a count of 0 or less, and the count the screen opened with
    // is kept.
    const console::NumberScreen screen{.screenName = screenName,
                                       .valueRow = kCountRow,
                                       .valueColumn = column,
                                       .textBefore = kCountLead,
                                       .textAfter = textAfter,
                                       .echoColumn = kEchoColumn,
                                       .helpTopic = helpTopic,
                                       .rule = console::NumberRule::kGreaterThanZero};
    return console::enterNumber(screen, count);
}

}  // namespace

console::Flow enterPersonCount(float& personCount) {
    // The only screen of the three that places its count at column 11 instead of 12.
    return enterCount("personsinput", 11, "] PERSONS entered at this time. ", kPersonHelpTopic,
                      personCount);
}

console::Flow enterEquipmentCount(float& equipmentCount) {
    return enterCount("equipmntinput", 12, kUnitsTail, kEquipmentHelpTopic, equipmentCount);
}

console::Flow enterLightCount(float& lightCount) {
    return enterCount("lightsinput", 12, kUnitsTail, kLightHelpTopic, lightCount);
}

}  // namespace zem::calc
