// The fixture of the tests of what runs around the main flow's steps: the console as the main
// flow leaves it after start-up (the work area, the status line with its running clock, the
// normal colours), with the error handler disarmed before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "console/host/test_host.h"

namespace zem::test {

class MainFlowConsoleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // True when the status-line clock still moves over two seconds of ticks.
    [[nodiscard]] bool clockRuns();

    host::TestHost host;
    host::HostScope scope{host};
};

}  // namespace zem::test
