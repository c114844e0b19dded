// The speaker signals of the console: the blip that opens a screen, the warble of a warning,
// and short tunes of one-tick notes.
#pragma once

#include <initializer_list>

namespace zem::console {

// A note of a tune: a frequency in hertz, one timer tick long (1/18.2 s).
struct Note {
    int frequencyHz = 0;
};

// Plays the notes one after the other, one timer tick each.
void playTones(std::initializer_list<Note> notes);

// 150 Hz then 300 Hz.
void playBlip();

// Five times 500 Hz then 300 Hz.
void playWarble();

}  // namespace zem::console
