// The file device of the test host: the real device over a directory the test chooses (the
// process's current directory unless told otherwise), with faults injected per call or per name,
// a disk that fills up, and a record of every host call it makes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "console/host/file_device.h"

namespace zem::host {

class TestFileDevice : public FileDevice {
public:
    // A fault: the n-th call that matches fails with the error, as the host would fail it.
    struct Fault {
        FileCall call = FileCall::kAny;
        std::string name;  // the file's name without drive or directory, any case; empty: any
        int error = kErrorDiskMedia;
        int nth = 1;
        bool andEveryOneAfter = false;
    };
    // One read or write the device made: the bytes asked for and the bytes moved.
    struct Moved {
        FileCall call;
        std::string name;
        std::size_t asked;
        std::size_t bytes;
    };

    explicit TestFileDevice(std::string currentDirectory = {});

    // C:'s current directory from now on.
    void workIn(std::string directory) { setCurrentDirectory(std::move(directory)); }
    // New files go under a temporary name, as on a file system without unnamed files.
    void withoutUnnamedFiles() { setUnnamedFiles(false); }

    // e.g. fail({FileCall::kWrite, "", kErrorDiskFull, 3}): the third write finds the disk full.
    TestFileDevice& fail(Fault fault);
    void clearFaults();
    // The disk takes only so many bytes more; a write past them finds it full.
    void setRoom(std::size_t bytes);

    // How many host calls of the kind the device made (failed ones included).
    [[nodiscard]] int calls(FileCall call) const;
    [[nodiscard]] const std::vector<Moved>& transfers() const;

private:
    struct Watcher;
    TestFileDevice(std::string currentDirectory, std::shared_ptr<Watcher> watcher);
    std::shared_ptr<Watcher> watcher_;
};

}  // namespace zem::host
