// Arbitrary bytes as a screen library: opened from memory, searched for a few names (one taken
// from the input itself), and drawn onto a test host's screen.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/slb_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zem::host::TestHost host;
    static zem::slb::ScreenLibrary reader;
    std::vector<std::uint8_t> bytes(data, data + size);
    if (reader.open(std::make_unique<zem::slb::MemoryLibraryFile>(bytes)) != 0) return 0;

    // A name from the input's last bytes, so that the fuzzer can reach matching entries.
    const std::size_t tail = size > 40 ? 8 : 0;
    std::string fromInput(reinterpret_cast<const char*>(data + size - tail), tail);
    for (const std::string& name :
         {std::string("OPENING"), std::string("winnumnorthWE"), std::string("A"), fromInput}) {
        (void)reader.draw(0, 0, name, host.screen());
        (void)reader.draw(24, 79, name, host.screen());
    }
    reader.close();
    return 0;
}
