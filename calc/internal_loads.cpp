// The occupant, office equipment and lighting count screens.
#include "calc/internal_loads.h"

#include "console/entry_patterns.h"

namespace zem::calc {
namespace {

constexpr int kCountRow = 12;
constexpr int kEchoColumn = 38;
constexpr std::string_view kCountLead = " There are currently [";
constexpr std::string_view kUnitsTail = "] units entered at this time. ";

void enterCount(std::string_view screenName, int column, std::string_view textAfter,
                std::string_view helpTopic, float& count, bool& goBack) {
    const console::NumberScreen screen{.screenName = screenName,
                                       .valueRow = kCountRow,
                                       .valueColumn = column,
                                       .textBefore = kCountLead,
                                       .textAfter = textAfter,
                                       .echoColumn = kEchoColumn,
                                       .helpTopic = helpTopic,
                                       .rule = console::NumberRule::kGreaterThanZero};
    console::enterNumber(screen, count, goBack);
}

}  // namespace

void enterPersonCount(float& personCount, bool& goBack) {
    enterCount("personsinput", 11, "] PERSONS entered at this time. ", kPersonHelpTopic,
               personCount, goBack);
}

void enterEquipmentCount(float& equipmentCount, bool& goBack) {
    enterCount("equipmntinput", 12, kUnitsTail, kEquipmentHelpTopic, equipmentCount, goBack);
}

void enterLightCount(float& lightCount, bool& goBack) {
    enterCount("lightsinput", 12, kUnitsTail, kLightHelpTopic, lightCount, goBack);
}

}  // namespace zem::calc
