// An output file written whole, by the file device's own atomic replace: the same code that
// saves an analysis writes a report.
#include "report/whole_file.h"

#include "console/host/file_device.h"

namespace zem::report {

int writeFileWhole(const std::string& path, std::string_view bytes) {
    return host::replaceHostFile(path, bytes);
}

}  // namespace zem::report
