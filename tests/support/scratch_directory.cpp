// The current directory for tests.
#include "tests/support/scratch_directory.h"

namespace zem::test {

CurrentDirectory::CurrentDirectory(const std::filesystem::path& directory)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
}

CurrentDirectory::~CurrentDirectory() {
    std::filesystem::current_path(previous_);
}

}  // namespace zem::test
