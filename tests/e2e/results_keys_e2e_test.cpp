// D and P under the results of zemcalc in a real terminal: the loads by parts with their bars,
// Esc back to the same question, and the PDF report written to the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/e2e/pty_session.h"
#include "tests/support/host_files.h"

namespace zem::e2e {
namespace {

namespace fs = std::filesystem;

// Sends keys one at a time, giving the program a moment for each, as a user types.
void typeKeys(PtySession& session, std::string_view keys) {
    for (const char key : keys) {
        session.send(std::string(1, key));
        session.pump(40ms);
    }
}

TEST(ResultsKeysTerminal, BreakdownThenEscThenAPdfReport) {
    test::TempDir work;
    for (const char* file : {"zemcalc", "zemscrns.slb", "zemhlp.slb"}) {
        fs::create_symlink(fs::path(ZEM_STAGE_DIR) / file, work.path() / file);
    }
    fs::copy_file(fs::path(ZEM_SOURCE_DIR) / "assets" / "samples" / "diagnosc.zem",
                  work.path() / "diagnosc.zem");
    SessionOptions options;
    options.program = (work.path() / "zemcalc").string();
    options.workingDirectory = work.path().string();
    PtySession session(options);

    ASSERT_TRUE(session.waitForText("Press any key to continue", 8000ms)) << session.screenText();
    session.send("\r");
    ASSERT_TRUE(session.waitForText("DO YOU WANT INSTRUCTIONS, NEW RUN OR QUIT?"))
        << session.screenText();
    typeKeys(session, "L");
    ASSERT_TRUE(session.waitForText("Enter file to read")) << session.screenText();
    typeKeys(session, "diagnosc\r\r\r\r");
    ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
    EXPECT_TRUE(session.waitForText("[D] DETAILS    [S] to SAVE    [P] to PRINT"));

    // Typed in lower case, as with the user's Caps Lock off.
    typeKeys(session, "d");
    ASSERT_TRUE(session.waitForText("HEATING LOAD")) << session.screenText();
    EXPECT_EQ(session.rowText(10),
              "║ Floor          34,046  58% █████████ ║ Windows E/W      "
              "5,940  45% █████████ ║")
        << session.screenText();
    EXPECT_EQ(session.rowText(12),
              "║ People           -660  -1% ▌         ║ Windows S        "
              "1,650  12% ██▌       ║");
    EXPECT_EQ(session.cell(12, 30).foreground, 10);  // light green: it lowers the load

    session.send("\x1b");
    ASSERT_TRUE(session.waitForText("Another analysis run?")) << session.screenText();
    EXPECT_TRUE(session.waitForText("58,778 BTU's")) << session.screenText();

    typeKeys(session, "p");
    ASSERT_TRUE(session.waitForText("These are the PDF reports on disk")) << session.screenText();
    typeKeys(session, "shop1\r");
    ASSERT_TRUE(session.waitForText("Another analysis run?", 8000ms)) << session.screenText();
    EXPECT_EQ(test::readHostFile(work.path() / "shop1.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace zem::e2e
