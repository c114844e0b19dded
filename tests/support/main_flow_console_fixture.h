// The fixture of the tests of what runs around the main flow's steps: the console as the main
// flow leaves it after start-up (the work area, the status line with its running clock, the
// normal colours), in a session of the test's own, so that the error handler starts disarmed.
#pragma once

#include <gtest/gtest.h>

#include "console/host/test_host.h"
#include "console/session.h"

namespace zem::test {

class MainFlowConsoleTest : public ::testing::Test {
protected:
    void SetUp() override;

    // True when the status-line clock still moves over two seconds of ticks.
    [[nodiscard]] bool clockRuns();

    host::TestHost host;
    host::HostScope scope{host};
    console::Session session;
};

}  // namespace zem::test
