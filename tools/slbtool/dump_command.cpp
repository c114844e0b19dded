// slbtool dump: lists the directory of a library and renders its screens as UTF-8 text, with
// each screen's position, size and plane encodings, and with --ansi in the PC colours.
#include <array>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <sstream>

#include "console/host/cp437.h"
#include "console/slb_format.h"
#include "console/slb_reader.h"
#include "console/slb_writer.h"
#include "tools/slbtool/commands.h"

namespace zem::slbtool {
namespace {

// A screen's stored name and the offset of its record, as read from the directory.
struct DirectoryEntry {
    std::string name;
    std::uint32_t recordOffset = 0;
};

// The entries in directory order; stops at the first damaged entry and says so in `damage`.
std::vector<DirectoryEntry> listDirectory(const slb::Bytes& file, std::string& damage) {
    // Each entry is a 16-bit marker, a name-length byte at offset 2, the name, then a 32-bit
    // record offset, e.g. a 5-byte name spans kEntryLeadBytes + 5 + 4 bytes; the walk ends when
    // pos reaches the end of the file. A file shorter than the header gives no entries and no
    // damage.
    std::vector<DirectoryEntry> entries;
    if (file.size() < slb::kHeaderBytes) return entries;
    // The directory offset is the 32-bit value stored just after the signature.
    std::size_t pos = slb::readLe32(&file[slb::kSignature.size()]);
    while (pos < file.size()) {
        if (file.size() - pos < slb::kEntryLeadBytes ||
            slb::readLe16(&file[pos]) != slb::kEntryMarker) {
            damage = "damaged directory entry at offset " + std::to_string(pos);
            break;
        }
        const std::size_t nameBytes = file[pos + 2];
        if (file.size() - pos < slb::kEntryLeadBytes + nameBytes + 4) {
            damage = "directory entry cut short at offset " + std::to_string(pos);
            break;
        }
        const auto* name = reinterpret_cast<const char*>(&file[pos + slb::kEntryLeadBytes]);
        entries.push_back({std::string(name, nameBytes),
                           slb::readLe32(&file[pos + slb::kEntryLeadBytes + nameBytes])});
        pos += slb::kEntryLeadBytes + nameBytes + 4;
    }
    return entries;
}

// Stored and 7-bit runs carry no escape; any other method is shown as escaped runs with a 4-digit
// hex escape, e.g. 0x1b gives "escape 0x001b".
std::string methodName(std::uint8_t method, std::uint16_t escape) {
    std::ostringstream s;
    if (method == slb::kMethodStored) return "stored";
    if (method == slb::kMethodSevenBitRuns) return "7-bit runs";
    s << "escaped runs (escape 0x" << std::hex << std::setw(4) << std::setfill('0') << escape
      << ")";
    return s.str();
}

// How a body that has decoded cleanly is encoded.
std::string describeBody(const slb::Bytes& file, std::uint32_t recordOffset) {
    const std::uint8_t* record = &file[recordOffset];
    // The record's length field includes kRecordLengthOverhead, which is taken off to give the
    // body size.
    const std::size_t bodyBytes = slb::readLe16(record) - slb::kRecordLengthOverhead;
    const std::uint8_t* body = record + slb::kRecordLeadBytes;
    // A nonzero body[4] means a colour map follows the body lead, so the first plane header starts
    // after it.
    std::size_t pos = slb::kBodyLeadBytes + (body[4] != 0 ? slb::kColourMapEntries : 0);
    std::ostringstream s;
    s << "body " << bodyBytes << " bytes" << (body[4] != 0 ? ", colour map" : "");
    for (const char* plane : {"characters", "attributes"}) {
        // Each plane header is a method byte and a 16-bit length; escaped methods add a 16-bit
        // escape after the plane lead, and the next plane starts lead + length bytes on.
        const std::uint16_t length = slb::readLe16(body + pos + 1);
        const std::uint16_t escape = body[pos] >= slb::kMethodEscapedRuns
                                         ? slb::readLe16(body + pos + slb::kPlaneLeadBytes)
                                         : 0;
        s << "; " << plane << ": " << methodName(body[pos], escape);
        pos += slb::kPlaneLeadBytes + length;
    }
    return s.str();
}

// ANSI colour numbers of the PC colours 0-7.
constexpr std::array<int, 8> kAnsiColour{0, 4, 2, 6, 1, 5, 3, 7};

// Low nibble is the foreground, bits 4 to 6 the background, bit 7 blink (SGR 5). For 0x1E:
// foreground 14 gives 90 + 3 = 93, background 1 gives 44, so "\x1b[0;93;44m"; 0x82 gives
// "\x1b[0;5;32;40m". The leading 0 resets first so blink from an earlier cell does not carry over.
std::string ansiFor(std::uint8_t attribute) {
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    std::string sgr = "\x1b[0";
    if ((attribute & 0x80) != 0) sgr += ";5";
    sgr += ";" + std::to_string((foreground >= 8 ? 90 : 30) + kAnsiColour[foreground & 7]);
    sgr += ";" + std::to_string(40 + kAnsiColour[background]) + "m";
    return sgr;
}

void render(const slb::ScreenShape& shape, std::span<const std::uint8_t> cells, bool ansi,
            std::ostream& out) {
    for (int r = 0; r < shape.height; ++r) {
        std::string line;
        int lastAttribute = -1;
        for (int c = 0; c < shape.width; ++c) {
            // Cells are row-major pairs of character and attribute, so cell (r, c) starts at 2 *
            // (r * width + c).
            const std::size_t i = 2 * (static_cast<std::size_t>(r) * shape.width + c);
            // An escape is emitted only when the attribute changes; lastAttribute restarts at -1
            // each row because every row ends with a reset.
            if (ansi && cells[i + 1] != lastAttribute) {
                lastAttribute = cells[i + 1];
                line += ansiFor(cells[i + 1]);
            }
            host::appendUtf8(line, host::cp437ToUnicode(cells[i]));
        }
        if (ansi) line += "\x1b[0m";
        out << line << '\n';
    }
}

}  // namespace

int dumpLibraryFile(const std::string& library, const std::vector<std::string>& names, bool ansi,
                    std::ostream& out, std::ostream& err) {
    std::ifstream in(library, std::ios::binary);
    if (!in) {
        err << "slbtool: " << library << ": cannot be read\n";
        return 1;
    }
    const slb::Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    slb::ScreenLibrary reader;
    // The reader checks the library as a whole; the directory is then walked again from the raw
    // bytes so damage can be reported without stopping the dump.
    if (reader.open(std::make_unique<slb::MemoryLibraryFile>(file)) != console::kLibraryOk) {
        err << "slbtool: " << library << ": not a screen library\n";
        return 1;
    }
    std::string damage;
    std::vector<DirectoryEntry> entries = listDirectory(file, damage);
    int status = damage.empty() ? 0 : 1;
    // Given names replace the directory listing; each is looked up through the reader, and a
    // missing one is reported, sets status 1 and is skipped.
    if (!names.empty()) {
        entries.clear();
        for (const std::string& name : names) {
            std::uint32_t offset = 0;
            if (reader.find(name, offset) != console::kLibraryOk) {
                err << "slbtool: " << library << ": no screen named " << name << '\n';
                status = 1;
                continue;
            }
            entries.push_back({slb::storedName(name), offset});
        }
    }
    for (const DirectoryEntry& entry : entries) {
        slb::ScreenShape shape;
        // A screen that cannot be loaded is noted in the output with its result code and the rest
        // are still dumped.
        const std::int16_t result = reader.load(entry.recordOffset, shape);
        out << "== " << entry.name;
        if (result != console::kLibraryOk) {
            out << ": cannot be drawn (result " << result << ")\n";
            status = 1;
            continue;
        }
        out << ": row " << shape.row << ", column " << shape.col << ", " << shape.width << " x "
            << shape.height << "; " << describeBody(file, entry.recordOffset) << '\n';
        render(shape, reader.cells(), ansi, out);
    }
    // Directory damage is reported last, after whatever screens could be listed; it already set
    // the status to 1.
    if (!damage.empty()) err << "slbtool: " << library << ": " << damage << '\n';
    return status;
}

}  // namespace zem::slbtool
