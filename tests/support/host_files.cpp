// Host files for tests.
#include "tests/support/host_files.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace zem::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so the buffer is passed through data() and the edited
    // string then becomes the path.
    std::string pattern = (fs::temp_directory_path() / "zem-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing, and a removal that fails is
    // ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void writeHostFile(const fs::path& path, std::string_view contents) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Truncation makes the written bytes the whole file, whatever was there before.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

void writeHostFile(const fs::path& path, std::span<const std::uint8_t> contents) {
    writeHostFile(
        path, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted for tests to compare
    // against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path stagedFile(std::string_view name) {
    // ZEM_STAGE_DIR comes from the build, so staged files are found wherever the tests run.
    return fs::path(ZEM_STAGE_DIR) / name;
}

void copyStagedFiles(const fs::path& directory, std::initializer_list<std::string_view> names) {
    // copy_file with its default options reports an error when the target already exists, so each
    // name can be copied only once per directory.
    for (std::string_view name : names) fs::copy_file(stagedFile(name), directory / name);
}

void linkStagedFiles(const fs::path& directory, std::initializer_list<std::string_view> names) {
    // Each link points at the staged file itself, so a test reads the build's copy and nothing is
    // duplicated.
    for (std::string_view name : names) fs::create_symlink(stagedFile(name), directory / name);
}

}  // namespace zem::test
