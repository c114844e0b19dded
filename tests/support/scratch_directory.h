// A fresh empty directory, made the current directory for the test's lifetime and removed with
// everything in it afterwards: a test can write the files a program looks for without touching
// the source tree or another test's files.
#pragma once

#include <filesystem>

namespace zem::test {

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace zem::test
