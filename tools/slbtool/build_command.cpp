// slbtool build: every source parsed and checked, the bodies encoded as small as they go, and
// the library written in the order of the sources given, through a temporary file.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "console/slb_source.h"
#include "console/slb_writer.h"
#include "tools/slbtool/commands.h"

namespace zem::slbtool {

// Every source is read whole and parsed before anything is written; any failure, whether an
// unreadable file, a parse error, a duplicate name, an encoding error or a failed write, becomes
// one runtime_error, is printed after "slbtool: " and returns 1.
int buildLibraryFile(const std::string& output, const std::vector<std::string>& sources,
                     std::ostream& err) {
    std::vector<slb::LibraryEntry> entries;
    std::map<std::string, std::string> firstSeen;  // stored name -> file:line
    try {
        for (const std::string& path : sources) {
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error(path + ": cannot be read");
            std::ostringstream text;
            text << in.rdbuf();
            const slb::ScreenSource source = slb::parseScreenSource(text.str(), path);
            const std::string name = slb::storedName(source.name);
            const std::string place = path + ":" + std::to_string(source.line);
            // Names are compared after storedName, so two sources whose names store alike collide;
            // the message gives the new place and the place first seen.
            if (const auto [at, fresh] = firstSeen.emplace(name, place); !fresh) {
                std::string message = place;
                message += ": screen " + name;
                message += " is already in " + at->second;
                throw std::runtime_error(message);
            }
            // Encoding errors get the source's file:line put in front so the message says which
            // screen failed.
            try {
                entries.push_back({name, slb::encodeBody(source.picture)});
            } catch (const std::exception& e) {
                throw std::runtime_error(place + ": " + e.what());
            }
        }
        const slb::Bytes library = slb::buildLibrary(entries);
        // The library is written to OUTPUT.tmp and renamed over OUTPUT only after a full write, so
        // a failed write leaves any existing OUTPUT in place.
        const std::string temporary = output + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(library.data()),
                      static_cast<std::streamsize>(library.size()));
            // flush() returns the stream, whose state also records a failed write, so one check
            // covers both.
            if (!out.flush()) throw std::runtime_error(temporary + ": cannot be written");
        }
        // If the rename fails, the temporary file is removed so no partial output is left beside
        // OUTPUT.
        if (std::rename(temporary.c_str(), output.c_str()) != 0) {
            std::remove(temporary.c_str());
            throw std::runtime_error(output + ": cannot be written");
        }
    } catch (const std::exception& e) {
        err << "slbtool: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace zem::slbtool
