// The launcher as a user meets it: the start-up screens, the main menu's keys in both cases,
// the keys it ignores, the hidden dedication, booting the analysis program (also when its file
// is missing at first) and the exit with the clock stopped.
#include "menu/zemmenu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/text_output.h"
#include "menu/duplicate.h"
#include "tests/support/environment_variable.h"
#include "tests/support/host_files.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_places.h"

namespace zem::menu {
namespace {

using host::TestHost;
namespace fs = std::filesystem;
namespace places = test::places;
using console::attributeFor;

constexpr const char* kPressAnyKey = " Press any key to continue... ";
constexpr const char* kMakeYourSelection = " Make your selection.... ";
constexpr const char* kLoadingLine = "  ZEM PROGRAM NOW LOADING!  ";

// A test host that runs a hook when the program starts waiting for its n-th key (1-based).
class HookedHost : public TestHost {
public:
    // The counter is raised before the hook runs and before the key is taken. The hook therefore
    // sees 1 at the first wait, and anything it changes is already in place when the program acts
    // on that key.
    host::Key waitForKey() override {
        ++waits;
        if (hook) hook(waits);
        return TestHost::waitForKey();
    }
    int waits = 0;
    std::function<void(int)> hook;
};

// For a run, outcome is set if runLauncher returned, started if it threw ProgramStarted, and
// scriptEnded if the typed keys ran out.
struct LauncherRun {
    std::optional<console::ProgramOutcome> outcome;
    std::optional<std::string> started;
    bool scriptEnded = false;
};

class Launcher : public ::testing::Test {
protected:
    LauncherRun runLauncherNow() {
        // The host is installed only for this call. Code that drives the host afterwards must open
        // its own scope.
        host::HostScope scope(host());
        // The file services wrap the host's file device, so faults registered with files().fail
        // reach the launcher.
        FileServices files(host().files());
        LauncherRun result;
        try {
            result.outcome = runLauncher(files);
        } catch (const host::ProgramStarted& started) {
            result.started = started.fileName;
        } catch (const host::ScriptEnded&) {
            result.scriptEnded = true;
        }
        return result;
    }
    // Keys for the credits and the disclaimer, so that the next key goes to the main menu.
    void passStartUp() { host().type("  "); }
    // The start-up test expects three tones at 100 Hz, one for each of the credits, the disclaimer
    // and the menu.
    [[nodiscard]] int tonesAt(int frequencyHz) {
        int count = 0;
        for (const host::Tone& tone : host().recordingSpeaker().tones) {
            count += tone.frequencyHz == frequencyHz ? 1 : 0;
        }
        return count;
    }
    void createAnalysisProgram() const {
        // Writes a one-byte file named zemcalc and adds owner-execute permission; the boot cases
        // then expect a start of "zemcalc".
        std::ofstream(directory.path() / "zemcalc") << "x";
        fs::permissions(directory.path() / "zemcalc", fs::perms::owner_exec, fs::perm_options::add);
    }

    // Replacing the host resets keyWaits, tones, the clock and any hook. Looping tests call this
    // so that cases do not accumulate waits.
    void freshHost() { host_ = std::make_unique<HookedHost>(); }
    HookedHost& host() { return *host_; }
    [[nodiscard]] const HookedHost& host() const { return *host_; }

    test::ScratchDirectory directory;

private:
    // The host is built with the fixture, so single-run tests need no freshHost call.
    std::unique_ptr<HookedHost> host_ = std::make_unique<HookedHost>();
};

TEST_F(Launcher, StartUpScreensShowTheirTextsInTheirColours) {
    passStartUp();
    ASSERT_TRUE(runLauncherNow().scriptEnded);
    // The three waits are the credits, the disclaimer and the main menu, after which the script
    // runs out.
    ASSERT_EQ(host().keyWaits.size(), 3U);
    const host::ScreenSnapshot& credits = host().keyWaits[0];
    // The status line: the clock (after the title and the banner), the name, the date.
    EXPECT_EQ(credits.row(25), std::string(6, ' ') + "10:00:09 am" + std::string(5, ' ') +
                                   "ZEM Analysis Utilities ver. 2.0.0sw     " + "12-12-2026" +
                                   std::string(8, ' '));
    EXPECT_EQ(credits.cell(25, 80).attribute, attributeFor(0, 15));
    EXPECT_EQ(credits.text(3, 30, 20), console::cp437(" ║  ZEM UTILITIES ║ "));
    EXPECT_EQ(credits.cell(3, 30).attribute, attributeFor(15, 1));
    EXPECT_EQ(credits.text(10, 18, 46),
              console::cp437(" │ For the IBM PC & PC COMPATABLE Computers │ "));
    EXPECT_EQ(credits.text(17, 32, 17), " Distributed by: ");
    EXPECT_EQ(credits.cell(17, 32).attribute, attributeFor(3, 0));
    EXPECT_EQ(credits.text(19, 25, 8), "Quorvane");
    EXPECT_EQ(credits.cell(19, 25).attribute, attributeFor(7, 0));
    EXPECT_EQ(credits.at(places::launcherPressAnyKey), " Press any key to continue....");
    EXPECT_FALSE(credits.cursor.visible);

    const host::ScreenSnapshot& disclaimer = host().keyWaits[1];
    EXPECT_EQ(disclaimer.at(places::launcherTitle), "  ZEM ANALYSIS UTILITIES  ");
    EXPECT_EQ(disclaimer.text(3, 27, 26), "      ZEM Main Menu       ");
    EXPECT_EQ(disclaimer.cell(1, 27).attribute, attributeFor(7, 0));
    EXPECT_EQ(disclaimer.cell(4, 13).character, 0xC9);   // ╔
    EXPECT_EQ(disclaimer.cell(4, 67).character, 0xBB);   // ╗: 57 wide from column 12
    EXPECT_EQ(disclaimer.cell(15, 66).character, 0xBB);  // 56 wide
    EXPECT_EQ(disclaimer.cell(7, 20).attribute, attributeFor(15, 1));
    EXPECT_EQ(disclaimer.at(places::launcherPressAnyKey), kPressAnyKey);

    const host::ScreenSnapshot& menu = host().keyWaits[2];
    EXPECT_EQ(menu.text(6, 20, 40), console::cp437(" ║  [B]oot the main ZEM program       ║ "));
    EXPECT_EQ(menu.text(7, 24, 30), "[D]uplicate ZEM program module");
    for (int row = 6; row <= 8; ++row) {
        EXPECT_EQ(menu.cell(row, 24).attribute, attributeFor(31, 1)) << row;
        EXPECT_EQ(menu.cell(row, 25).attribute, attributeFor(15, 1)) << row;
        EXPECT_EQ(menu.cell(row, 26).attribute, attributeFor(31, 1)) << row;
    }
    EXPECT_EQ(menu.at(places::launcherSelectionPrompt), kMakeYourSelection);
    EXPECT_EQ(menu.cell(12, 1).attribute, attributeFor(15, 1));
    EXPECT_EQ(menu.cell(25, 23).attribute, attributeFor(0, 15));  // the status line stays
    // One two-tone beep each for the credits, the disclaimer and the menu.
    EXPECT_EQ(tonesAt(100), 3);
}

TEST_F(Launcher, MenuKeysWorkInBothCases) {
    struct Case {
        char key;
        enum { kBoot, kExit, kDuplicate } action;
    };
    for (const Case& c :
         {Case{'b', Case::kBoot}, Case{'B', Case::kBoot}, Case{'e', Case::kExit},
          Case{'E', Case::kExit}, Case{'d', Case::kDuplicate}, Case{'D', Case::kDuplicate}}) {
        SCOPED_TRACE(c.key);
        // Only the host is replaced. The scratch directory is shared, so createAnalysisProgram
        // simply rewrites the same file.
        freshHost();
        createAnalysisProgram();
        passStartUp();
        host().type(std::string(1, c.key));
        const LauncherRun result = runLauncherNow();
        switch (c.action) {
            case Case::kBoot:
                // Booting ends the run by throwing ProgramStarted. The loading line is still on
                // screen afterwards.
                EXPECT_EQ(result.started, "zemcalc");
                EXPECT_EQ(host().at(places::launcherLoadingLine), kLoadingLine);
                EXPECT_EQ(host().cell(12, 28).attribute, attributeFor(31, 1));
                break;
            case Case::kExit:
                ASSERT_TRUE(result.outcome);
                EXPECT_EQ(result.outcome->status, 0);
                break;
            case Case::kDuplicate:
                ASSERT_TRUE(result.scriptEnded);
                EXPECT_EQ(host().keyWaits.back().text(7, 25, 29), " Drive specification section ");
                break;
        }
    }
}

TEST_F(Launcher, OtherKeysAreIgnoredWithoutRedrawing) {
    passStartUp();
    // Enter, Esc, F1, F10, x, q and space are all read at the menu without effect. Only the final
    // E acts.
    host().type("{Enter}{Esc}{F1}{F10}xq E");
    const LauncherRun result = runLauncherNow();
    ASSERT_TRUE(result.outcome);
    EXPECT_EQ(result.outcome->status, 0);
    // Still only three 100 Hz tones, the same count as the three start-up screens.
    EXPECT_EQ(tonesAt(100), 3);  // the menu beeped once: it was not drawn again
    // Waits from index 3 onward are the ignored keys, each read at the unchanged menu prompt.
    for (std::size_t i = 3; i < host().keyWaits.size(); ++i) {
        EXPECT_EQ(host().keyWaits[i].at(places::launcherSelectionPrompt), kMakeYourSelection);
    }
}

TEST_F(Launcher, ExitSaysGoodbyeEndsWithStatusZeroAndStopsTheClock) {
    passStartUp();
    host().type("e");
    const double before = host().virtualClock().elapsed();
    const LauncherRun result = runLauncherNow();
    ASSERT_TRUE(result.outcome);
    EXPECT_EQ(result.outcome->status, 0);
    EXPECT_TRUE(result.outcome->report.empty());
    // The goodbye takes at least three seconds of virtual time before the launcher returns.
    EXPECT_GE(host().virtualClock().elapsed() - before, 3.0);
    EXPECT_EQ(host().rows(1, 25), std::vector<std::string>(25, std::string(80, ' ')));
    EXPECT_EQ(host().cell(25, 7).attribute, attributeFor(7, 0));
    // The run's own scope has ended, so a new one is needed for waitForTick. A running clock would
    // rewrite row 25 during these ticks.
    host::HostScope scope(host());
    for (int i = 0; i < 40; ++i) host().waitForTick();
    EXPECT_EQ(host().row(25), std::string(80, ' ')) << "the clock still runs";
}

TEST_F(Launcher, CtrlPShowsTheDedicationAndThenTheMenuAgain) {
    passStartUp();
    // The five waits are credits, disclaimer, menu, dedication and menu again. The space dismisses
    // the dedication and E exits.
    host().type("{Ctrl+P} E");
    ASSERT_TRUE(runLauncherNow().outcome);
    ASSERT_EQ(host().keyWaits.size(), 5U);
    const host::ScreenSnapshot& dedication = host().keyWaits[3];
    // These checks only require some text in these places, not particular words.
    EXPECT_NE(dedication.text(2, 18, 44), std::string(44, ' '));
    EXPECT_NE(dedication.text(12, 17, 20), std::string(20, ' '));
    EXPECT_EQ(dedication.text(6, 20, 40), std::string(40, ' '));  // the menu is gone
    EXPECT_EQ(dedication.cell(12, 17).attribute, attributeFor(15, 1));
    EXPECT_EQ(dedication.at(places::launcherPressAnyKey), kPressAnyKey);
    EXPECT_EQ(host().keyWaits[4].at(places::launcherSelectionPrompt), kMakeYourSelection);
    // This is one more 100 Hz tone than the start-up screens give.
    EXPECT_EQ(tonesAt(100), 4);
}

TEST_F(Launcher, BootWithTheProgramMissingRetriesOnEachKeyUntilItIsThere) {
    passStartUp();
    // B tries the boot and fails. The first space retries and fails again, and the second space
    // retries once the file exists.
    host().type("B  ");
    // The file turns up while the user reads the second message.
    host().hook = [this](int wait) {
        // Wait 5 is the second not-found message. The file is created before that wait's space is
        // read, so the third attempt starts the program.
        if (wait == 5) createAnalysisProgram();
    };
    const LauncherRun result = runLauncherNow();
    EXPECT_EQ(result.started, "zemcalc");
    // The first two attempts are recorded as started and then reported as not found, so three
    // attempts appear.
    EXPECT_EQ(host().programsStarted, (std::vector<std::string>(3, "zemcalc")));
    ASSERT_EQ(host().keyWaits.size(), 5U);
    for (std::size_t i : {3U, 4U}) {
        const host::ScreenSnapshot& message = host().keyWaits[i];
        EXPECT_EQ(message.at(places::launcherMessage),
                  " <<<< FILE NOT FOUND >>>> Check for proper file name and reenter name! ");
        EXPECT_EQ(message.cell(22, 5).attribute, attributeFor(14, 0));
        EXPECT_EQ(message.at(places::launcherLoadingLine), kLoadingLine);
        EXPECT_EQ(message.at(places::launcherPressAnyKey), kPressAnyKey);
        EXPECT_EQ(message.cell(23, 27).attribute, attributeFor(11, 0));
    }
}

// A copy through the main menu on a disk that fails: the last line names the first failure
// and the menu comes back.
TEST_F(Launcher, DuplicatingOnAFailingDiskSaysWhichFileFailed) {
    // Each install file is written with its own name as its contents.
    for (std::string_view name : kInstallSet) std::ofstream(directory.path() / name) << name;
    const test::TempDir driveB;
    // Drive B points at the temporary directory for as long as mapB lives.
    const test::EnvironmentVariable mapB("ZEM_DRIVE_B", driveB.path().string());
    struct Case {
        host::TestFileDevice::Fault fault;
        const char* line;
    };
    for (const Case& c : {
             Case{{host::FileCall::kWrite, "", kErrorDiskFull, 3},
                  " 9 of 10 files copied; zemmenu: DISK FULL "},
             Case{{host::FileCall::kRead, "zemcalc", kErrorDiskMedia},
                  " 9 of 10 files copied; zemcalc: READ FAULT "},
             Case{{host::FileCall::kAny, "", kErrorDiskNotReady, 1, true},
                  " <<<< DISK NOT READY >>>> Subdirectory/Path B:\\ not made. "},
         }) {
        SCOPED_TRACE(c.line);
        freshHost();
        host().files().fail(c.fault);
        passStartUp();
        // The script ends with E, so each case should finish back at the main menu with status 0.
        host().type("DC{Enter}YB{Enter}Y{Enter}Y   E");
        const LauncherRun result = runLauncherNow();
        ASSERT_TRUE(result.outcome) << host().dump();
        EXPECT_EQ(result.outcome->status, 0);
        // The result line is searched for across every wait rather than at a fixed index.
        const auto shown = std::find_if(
            host().keyWaits.begin(), host().keyWaits.end(), [&](const host::ScreenSnapshot& wait) {
                return wait.at(places::duplicateResultRow).find(c.line) != std::string::npos;
            });
        EXPECT_NE(shown, host().keyWaits.end()) << c.line;
        EXPECT_EQ(host().keyWaits.back().at(places::launcherSelectionPrompt), kMakeYourSelection);
        // Drive B is emptied between cases so that each case copies into an empty directory.
        for (const auto& entry : fs::directory_iterator(driveB.path())) fs::remove(entry.path());
    }
}

}  // namespace
}  // namespace zem::menu
