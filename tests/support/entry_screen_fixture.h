// The fixture of the input screen tests: the work area set up as the analysis program leaves it,
// and F1 and F10 hooks that record each call and leave a mark on the screen, so that a test sees
// the screen drawn again after them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/screen_flow.h"
#include "console/session.h"

namespace zem::test {

class EntryScreenTest : public ::testing::Test {
protected:
    // Where a screen sends the flow, as the tests expect it.
    using Flow = console::Flow;
    using enum console::Flow;

    // Help records its topic and the help legend as it was and prints "HELP PAGE" on row 5; exit
    // counts itself and prints "EXIT SCREEN" there.
    void SetUp() override;

    // The warning screens shown so far, each sounded as five short tones.
    [[nodiscard]] long warningsShown();
    [[nodiscard]] bool scriptUsedUp();

    host::TestHost host;
    host::HostScope scope{host};
    console::Session session;
    std::vector<std::string> helpTopics;
    std::vector<std::string> legendWhenHelped;  // the text at (23, 32) as each help began
    int exits = 0;
};

}  // namespace zem::test
