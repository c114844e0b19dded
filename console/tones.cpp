// Tones go to the host speaker, which queues them, so a tune never holds up the screen.
#include "console/tones.h"

#include "console/host/host.h"

namespace zem::console {
namespace {
constexpr int kTicksPerNote = 1;
constexpr int kWarbleRepeats = 5;
}  // namespace

void playTones(std::initializer_list<Note> notes) {
    auto& speaker = host::current().speaker();
    for (const Note& note : notes) speaker.tone(note.frequencyHz, kTicksPerNote);
}

void playBlip() {
    playTones({{150}, {300}});
}

void playWarble() {
    for (int i = 0; i < kWarbleRepeats; ++i) playTones({{500}, {300}});
}

}  // namespace zem::console
