// Keys as terminal bytes.
#include "tests/e2e/terminal_keys.h"

#include <stdexcept>

#include "console/host/cp437.h"
#include "console/host/key_notation.h"

namespace zem::e2e {
namespace {

// Pairs one PC key with the bytes the terminal sends for it.
struct KeySequence {
    host::Key key;
    std::string_view bytes;
};

constexpr KeySequence kSequences[] = {
    {host::keys::kF1, "\x1bOP"},      {host::keys::kF2, "\x1bOQ"},
    {host::keys::kF3, "\x1bOR"},      {host::keys::kF4, "\x1bOS"},
    {host::keys::kF5, "\x1b[15~"},    {host::keys::kF6, "\x1b[17~"},
    {host::keys::kF7, "\x1b[18~"},    {host::keys::kF8, "\x1b[19~"},
    {host::keys::kF9, "\x1b[20~"},    {host::keys::kF10, "\x1b[21~"},
    {host::keys::kUp, "\x1bOA"},      {host::keys::kDown, "\x1bOB"},
    {host::keys::kRight, "\x1bOC"},   {host::keys::kLeft, "\x1bOD"},
    {host::keys::kHome, "\x1bOH"},    {host::keys::kEnd, "\x1bOF"},
    {host::keys::kInsert, "\x1b[2~"}, {host::keys::kDelete, "\x1b[3~"},
    {host::keys::kPageUp, "\x1b[5~"}, {host::keys::kPageDown, "\x1b[6~"},
    {host::keys::kBackspace, "\x7f"}, {host::keys::kEnter, "\r"},
};

}  // namespace

// The table is searched first. An extended key without an entry throws. A code below 0x80 becomes
// one byte, for example 'A' becomes "A". Any higher code is taken as code page 437, turned into
// Unicode and written out as UTF-8.
std::string terminalBytes(host::Key key) {
    for (const KeySequence& sequence : kSequences) {
        if (sequence.key == key) return std::string(sequence.bytes);
    }
    if (key.isExtended()) {
        throw std::invalid_argument("no terminal sequence for scan code " +
                                    std::to_string(key.scan));
    }
    if (key.code < 0x80) return std::string(1, static_cast<char>(key.code));
    std::string utf8;
    host::appendUtf8(utf8, host::cp437ToUnicode(key.code));
    return utf8;
}

// Joins the bytes of each key in order, so "N{Enter}" gives "N" followed by "\r". A key with no
// sequence throws here as well.
std::string terminalBytes(std::string_view keys) {
    std::string bytes;
    for (const host::Key key : host::keysFromNotation(keys)) bytes += terminalBytes(key);
    return bytes;
}

}  // namespace zem::e2e
