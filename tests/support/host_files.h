// Host files for tests: a temporary directory removed with everything in it, a file's bytes
// written and read back, the names in a directory (so that a test sees a file left behind), and
// the files of the built install set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zem::test {

// A fresh empty directory under the system's temporary directory, removed with everything in it
// when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

[[nodiscard]] std::string readHostFile(const std::filesystem::path& path);
// Writes the bytes as the whole file, making its directories first.
void writeHostFile(const std::filesystem::path& path, std::string_view contents);
void writeHostFile(const std::filesystem::path& path, std::span<const std::uint8_t> contents);

// Every name in a directory, sorted.
[[nodiscard]] std::vector<std::string> namesIn(const std::filesystem::path& directory);

// A file of the install set as the build staged it (build/zem/).
[[nodiscard]] std::filesystem::path stagedFile(std::string_view name);
// Copies of staged files, or links to them, put in a directory under the same names.
void copyStagedFiles(const std::filesystem::path& directory,
                     std::initializer_list<std::string_view> names);
void linkStagedFiles(const std::filesystem::path& directory,
                     std::initializer_list<std::string_view> names);

}  // namespace zem::test
