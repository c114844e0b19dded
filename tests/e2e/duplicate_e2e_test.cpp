// The launcher's copy of the install set as a user meets it in a terminal, on a set of its own:
// copied onto itself it stays whole, a link at the destination keeps its target, the last line
// says what happened (a good copy, a drive that is not ready, a destination that fills up), and
// a FIFO in a picture's place ends the launcher instead of hanging it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/program_steps.h"
#include "tests/e2e/pty_session.h"
#include "tests/support/host_files.h"
#include "tests/support/screen_places.h"

namespace zem::e2e {
namespace {

namespace fs = std::filesystem;
namespace places = test::places;
using test::namesIn;
using test::readHostFile;
using test::TempDir;

const std::vector<std::string> kSet = {
    "zem",         "zemcalc",      "zemmenu",      "zemttleg.ttl", "zemttlcg.ttl",
    "diagnos.zem", "diagnosc.zem", "zemscrns.slb", "zemhlp.slb",   "read.me"};

// A private copy of the staged set, so that a test may copy onto it or break it.
class OwnSet : public ::testing::Test {
protected:
    OwnSet() {
        for (const std::string& name : kSet) {
            fs::copy_file(fs::path(ZEM_STAGE_DIR) / name, set.path() / name);
        }
    }

    // The launcher in the set's directory, with drives mapped and a shell command run first.
    [[nodiscard]] SessionOptions launcher(const std::vector<std::string>& drives,
                                          const std::string& before = "") const {
        SessionOptions options;
        options.program = "/usr/bin/env";
        options.arguments = drives;
        options.arguments.insert(options.arguments.end(),
                                 {"/bin/sh", "-c", before + "exec ./zemmenu"});
        options.workingDirectory = set.path().string();
        return options;
    }

    // Everything in the set is as staged.
    void expectSetWhole() const {
        for (const std::string& name : kSet) {
            EXPECT_EQ(readHostFile(set.path() / name), readHostFile(fs::path(ZEM_STAGE_DIR) / name))
                << name;
        }
        EXPECT_EQ(namesIn(set.path()).size(), kSet.size());
    }

    TempDir set;
};

std::string trimmed(const std::string& row) {
    const std::size_t first = row.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// Answers the dialogue from the main menu: source C, this destination drive and path. Returns
// what row 12 says at the end: the copy's result, or why the directory was not made. The menu
// is back after one more key.
std::string duplicate(PtySession& session, const std::string& drive, const std::string& path) {
    const auto answer = [&](const std::string& keys, const std::string& then) {
        session.type(keys);
        return session.waitForText(then);
    };
    if (!answer("D", "send the files from.") || !answer("C{Enter}", "drive [C] is this correct?") ||
        !answer("Y", "send the files to.") ||
        !answer(drive + "{Enter}", "drive [" + drive + "] is this correct?") ||
        !answer("Y", "Path specification section") ||
        !answer(path + "{Enter}", "path [\\" + path + "] is this correct?") ||
        !answer("Y", "Make sure destination and source diskettes")) {
        return "the dialogue went astray:\n" + session.screenText();
    }
    session.type(" ");
    const auto row12Has = [&](std::string_view text) {
        return session.at(places::duplicateResultRow).find(text) != std::string::npos;
    };
    if (!session.waitUntil([&] { return row12Has("created/checked") || row12Has("not made"); })) {
        return "no directory line:\n" + session.screenText();
    }
    if (row12Has("created/checked")) {
        session.type(" ");
        if (!session.waitUntil([&] { return row12Has("files copied"); }, 30000ms)) {
            return "no result line:\n" + session.screenText();
        }
    }
    return trimmed(session.at(places::duplicateResultRow));
}

void backToTheMenu(PtySession& session) {
    session.type(" ");
    ASSERT_TRUE(session.waitUntil([&] {
        return session.rowText(7).find("[D]uplicate") != std::string::npos;
    })) << session.screenText();
}

void exitLauncher(PtySession& session) {
    session.type("E");
    expectExitWith(session, 0, 6000ms);
}

TEST_F(OwnSet, CopiedOntoItselfOrOverALinkEveryFileStaysAsItWas) {
    TempDir elsewhere;
    std::ofstream(elsewhere.path() / "notes.txt") << "someone's notes";
    fs::create_directory(elsewhere.path() / "zem");
    fs::create_symlink(elsewhere.path() / "notes.txt", elsewhere.path() / "zem" / "read.me");
    PtySession session(launcher(
        {"ZEM_DRIVE_B=" + set.path().string(), "ZEM_DRIVE_D=" + elsewhere.path().string()}));
    reachMainMenu(session);

    EXPECT_EQ(duplicate(session, "C", ""), "10 of 10 files copied to C:\\.");
    backToTheMenu(session);
    EXPECT_EQ(duplicate(session, "B", ""), "10 of 10 files copied to B:\\.");
    backToTheMenu(session);
    expectSetWhole();

    EXPECT_EQ(duplicate(session, "D", "zem"), "10 of 10 files copied to D:\\zem.");
    backToTheMenu(session);
    exitLauncher(session);
    EXPECT_EQ(readHostFile(elsewhere.path() / "notes.txt"), "someone's notes");
    EXPECT_FALSE(fs::is_symlink(elsewhere.path() / "zem" / "read.me"));
    for (const std::string& name : kSet) {
        EXPECT_EQ(readHostFile(elsewhere.path() / "zem" / name), readHostFile(set.path() / name))
            << name;
    }
}

TEST_F(OwnSet, TheLastLineSaysWhenADriveIsNotReadyOrTheDestinationFillsUp) {
    // Files may grow to 64 blocks of 512 bytes; a write past that finds the disk full.
    constexpr std::uintmax_t kLimitBytes = std::uintmax_t{64} * 512;
    TempDir driveB;
    PtySession session(
        launcher({"ZEM_DRIVE_B=" + driveB.path().string()}, "ulimit -f 64 && trap '' XFSZ && "));
    reachMainMenu(session);

    EXPECT_EQ(duplicate(session, "Q", "zem"),
              "<<<< DISK NOT READY >>>> Subdirectory/Path Q:\\zem not made.");
    backToTheMenu(session);

    ASSERT_GT(fs::file_size(set.path() / "zemcalc"), kLimitBytes);
    std::vector<std::string> fitting;
    for (const std::string& name : kSet) {
        if (fs::file_size(set.path() / name) <= kLimitBytes) fitting.push_back(name);
    }
    EXPECT_EQ(duplicate(session, "B", ""),
              std::to_string(fitting.size()) + " of 10 files copied; zemcalc: DISK FULL");
    backToTheMenu(session);
    exitLauncher(session);
    // What fitted was copied whole; of the rest nothing is left behind.
    std::sort(fitting.begin(), fitting.end());
    EXPECT_EQ(namesIn(driveB.path()), fitting);
    for (const std::string& name : fitting) {
        EXPECT_EQ(readHostFile(driveB.path() / name), readHostFile(set.path() / name)) << name;
    }
}

TEST_F(OwnSet, AFifoInThePicturesPlaceEndsTheLauncherInsteadOfHangingIt) {
    for (const char* picture : {"zemttleg.ttl", "zemttlcg.ttl"}) {
        fs::remove(set.path() / picture);
        ASSERT_EQ(::mkfifo((set.path() / picture).c_str(), 0666), 0);
    }
    PtySession session(launcher({}));
    expectExitWith(session, 1);
    EXPECT_NE(session.screenText().find("error 261  occurred while attempting to open the file!"),
              std::string::npos)
        << session.screenText();
}

}  // namespace
}  // namespace zem::e2e
