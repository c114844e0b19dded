// Placeholder until the terminal host lands.
#include "console/host/terminal/terminal_host.h"
