// The self-pipe: non-blocking, closed on exec so a started program does not inherit it.
#include "console/host/terminal/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace zem::host {

WakePipe::WakePipe() {
    std::array<int, 2> fds{};
    // O_NONBLOCK lets post drop a message on a full pipe instead of blocking, and lets drain stop
    // on an empty pipe instead of waiting; O_CLOEXEC keeps both ends out of a program started by
    // exec.
    if (pipe2(fds.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    readFd_ = fds[0];
    writeFd_ = fds[1];
}

WakePipe::~WakePipe() {
    close(readFd_);
    close(writeFd_);
}

void WakePipe::post(std::uint8_t message) const {
    // errno is saved and put back because a signal handler may post, and a failed write (EAGAIN on
    // a full pipe) must not change the errno of the code it interrupted.
    const int savedErrno = errno;
    [[maybe_unused]] const auto written = write(writeFd_, &message, 1);
    errno = savedErrno;
}

std::vector<std::uint8_t> WakePipe::drain() const {
    std::vector<std::uint8_t> messages;
    std::array<std::uint8_t, 64> buffer{};
    for (;;) {
        const auto got = read(readFd_, buffer.data(), buffer.size());
        if (got > 0) {
            messages.insert(messages.end(), buffer.begin(), buffer.begin() + got);
            continue;
        }
        // Only EINTR retries; EAGAIN from the empty non-blocking pipe, or 0 from a closed write
        // end, ends the loop with what was read.
        if (got < 0 && errno == EINTR) continue;
        return messages;
    }
}

}  // namespace zem::host
