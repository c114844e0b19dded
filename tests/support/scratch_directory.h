// The process's current directory for a test: a directory made current for an object's lifetime,
// and a scratch directory, fresh and empty, made current and removed with everything in it
// afterwards, so that a test can write the files a program looks for without touching the source
// tree or another test's files.
#pragma once

#include <filesystem>

#include "tests/support/host_files.h"

namespace zem::test {

class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& directory);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// The current directory goes back before the directory is removed.
class ScratchDirectory : public TempDir {
public:
    ScratchDirectory() = default;

private:
    CurrentDirectory current_{path()};
};

}  // namespace zem::test
