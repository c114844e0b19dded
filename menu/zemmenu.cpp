// ZEMMENU: placeholder until the launcher lands.
#include "menu/zemmenu.h"

namespace zem::menu {

console::ProgramOutcome runLauncher() { return {}; }

}  // namespace zem::menu
