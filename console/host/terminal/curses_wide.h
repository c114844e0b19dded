// The curses header with its wide-character calls (wget_wch, cchar_t) switched on. Only the
// terminal host's own sources include it: its macros (move, clear, timeout...) stay here.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
