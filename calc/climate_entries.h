// The climate and dimension entry screens: the four design temperatures, the perimeter, the
// wall height and the floor space. Each edits its field in place and returns where the flow goes.
#pragma once

#include "console/screen_flow.h"

namespace zem::calc {

// Number screens. Each shows the current value; Enter keeps it, a typed number replaces it.
// A value that breaks the screen's rule, or one too large for a 32-bit number, shows a warning
// and brings back the value the screen opened with. Esc goes back and leaves the field as it was
// when the screen opened (a default put there on opening included).

// Any temperature, zero and below included.
console::Flow winterOutsideScreen(float& winterOutsideTemp);
// Opens on 72 when the field is 0; the temperature must be above zero.
console::Flow winterInsideScreen(float& winterInsideTemp);
console::Flow summerInsideScreen(float& summerInsideTemp);
// A typed value loses its sign; zero is refused, the kept zero of a first analysis too.
console::Flow perimeterScreen(float& perimeter);
// Must be above zero; a negative height is refused, not turned round.
console::Flow wallHeightScreen(float& wallHeight);
// A typed value loses its sign; zero is refused.
console::Flow floorSpaceScreen(float& floorSpace);

// The summer outside design temperature, chosen with keys 1-6 among the six temperatures the
// cooling multiplier knows (85, 90, 95, 100, 105 and 119). Opens on 95 when the field is 0.
// Enter keeps the value it opened on; other keys are ignored. Caps Lock is left as it is.
console::Flow summerOutsideScreen(float& summerOutsideTemp);

}  // namespace zem::calc
