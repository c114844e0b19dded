// The test file device: the watcher that counts the host calls, records the transfers, fills the
// disk and fails the calls a test named.
#include "console/host/test_file_device.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "console/host/dos_names.h"

namespace zem::host {
namespace {

// One counter per FileCall, indexed by its value; counts.at throws std::out_of_range for any call
// whose value is past kStartProgram.
constexpr std::size_t kCallKinds = static_cast<std::size_t>(FileCall::kStartProgram) + 1;

// A host error that the device turns back into the number.
int hostErrorFor(int error) {
    // Unlisted numbers become EIO, e.g. the Fault default kErrorDiskMedia.
    switch (error) {
        case kErrorFileNotFound:
            return ENOENT;
        case kErrorDiskFull:
            return ENOSPC;
        case kErrorBadFileName:
            return EINVAL;
        case kErrorTooManyFiles:
            return EMFILE;
        case kErrorPermissionDenied:
            return EACCES;
        case kErrorDiskNotReady:
            return ENXIO;
        default:
            return EIO;
    }
}

}  // namespace

// Shared with the base FileDevice, which calls before and after around each host call, while the
// test reads the same counts and records through watcher_.
struct TestFileDevice::Watcher : CallWatcher {
    struct Armed {
        Fault fault;
        int seen = 0;
    };
    std::vector<Armed> faults;
    std::optional<std::size_t> room;
    std::array<int, kCallKinds> counts{};
    std::vector<Moved> moved;

    int before(FileCall call, std::string_view dosName, std::size_t& bytes) override {
        // Counted before any fault can fire, so failed calls are counted too.
        ++counts.at(static_cast<std::size_t>(call));
        // Faults are tried in the order they were added; the first that fires returns at once, so
        // faults after it do not count that call.
        for (Armed& armed : faults) {
            const Fault& fault = armed.fault;
            if (fault.call != FileCall::kAny && fault.call != call) continue;
            if (!fault.name.empty() && !sameIgnoringCase(fault.name, lastComponent(dosName))) {
                continue;
            }
            ++armed.seen;
            // With nth 3, only the third matching call fails; with andEveryOneAfter, the fourth,
            // fifth and later ones fail as well.
            if (armed.seen == fault.nth || (fault.andEveryOneAfter && armed.seen > fault.nth)) {
                return hostErrorFor(fault.error);
            }
        }
        // The room limit applies only to writes that no fault failed: with room 10, a 25-byte
        // write moves 10 bytes and leaves room 0, and the next write gets ENOSPC.
        if (call == FileCall::kWrite && room) {
            if (*room == 0) return ENOSPC;
            bytes = std::min(bytes, *room);
            *room -= bytes;
        }
        return 0;
    }

    void after(FileCall call, std::string_view dosName, std::size_t asked,
               std::size_t bytes) override {
        // A shortened write shows here as asked 25, bytes 10.
        moved.push_back({call, std::string(dosName), asked, bytes});
    }
};

// Delegates so that one Watcher is both handed to FileDevice and kept in watcher_.
TestFileDevice::TestFileDevice(std::string currentDirectory)
    : TestFileDevice(std::move(currentDirectory), std::make_shared<Watcher>()) {}

TestFileDevice::TestFileDevice(std::string currentDirectory, std::shared_ptr<Watcher> watcher)
    : FileDevice(std::move(currentDirectory), watcher), watcher_(std::move(watcher)) {}

TestFileDevice& TestFileDevice::fail(Fault fault) {
    // seen starts at 0, so nth counts only matching calls made after this fault was added.
    watcher_->faults.push_back({std::move(fault), 0});
    return *this;
}

// Also lifts the room limit; call counts and transfers are kept.
void TestFileDevice::clearFaults() {
    watcher_->faults.clear();
    watcher_->room.reset();
}

void TestFileDevice::setRoom(std::size_t bytes) {
    watcher_->room = bytes;
}

int TestFileDevice::calls(FileCall call) const {
    return watcher_->counts.at(static_cast<std::size_t>(call));
}

const std::vector<TestFileDevice::Moved>& TestFileDevice::transfers() const {
    return watcher_->moved;
}

}  // namespace zem::host
