// Program duplication: the drive and path sections with their confirmations, the ways back to
// the menu, long answers kept inside their rows, a destination directory that cannot be made,
// and the copies: whole files with their stamps, a file of two and a half buffers, the set
// copied onto itself, links at the destination, a destination that fills up part way, and the
// line that says what happened.
#include "menu/duplicate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/environment_variable.h"
#include "tests/support/host_files.h"
#include "tests/support/screen_places.h"

namespace zem::menu {
namespace {

using host::ScreenSnapshot;
using host::TestHost;
namespace fs = std::filesystem;
namespace places = test::places;
using console::attributeFor;
using test::EnvironmentVariable;
using test::namesIn;
using test::readHostFile;
using test::TempDir;

// The exact text the launcher leaves at its press-any-key place after a result, compared whole so
// no stray characters pass.
constexpr const char* kPressAnyKey = " Press any key to continue... ";

// Reads the modification time in whole seconds through stat; a failed stat is reported as a test
// failure, not thrown, and the zeroed struct's time is returned.
std::time_t modified(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mtime;
}

// The inode number tells a file replaced by a copy from the same file left in place, even when the
// contents match.
std::uintmax_t inode(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// The first timespec keeps the access time as it is (UTIME_OMIT); the second sets the modification
// time to the given seconds with no nanoseconds.
void setModified(const fs::path& path, std::time_t time) {
    const timespec times[2] = {{0, UTIME_OMIT}, {time, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// 2004-05-06 07:08:10 local time, an even second as DOS keeps it.
std::time_t aStamp() {
    std::tm local{};
    local.tm_year = 104;
    local.tm_mon = 4;
    local.tm_mday = 6;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 10;
    // A negative tm_isdst lets mktime decide whether daylight saving applies, so the stamp is the
    // local wall-clock time whatever the season.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// The text at the column where a line of its length is centred, on an otherwise blank row.
std::string centred(std::string_view text) {
    // Columns are counted from 1, so the text starts at index col - 1; a 20-character text gives
    // col 30 and fills columns 30 to 49.
    const std::size_t col = (80 - text.size()) / 2;
    std::string row(80, ' ');
    row.replace(col - 1, text.size(), text);
    return row;
}

// The install set's names, sorted.
std::vector<std::string> installSetNames() {
    // Sorted so the comparison does not depend on the order in which the install set lists its
    // files.
    std::vector<std::string> names(kInstallSet.begin(), kInstallSet.end());
    std::sort(names.begin(), names.end());
    return names;
}

// The constructor gives every install-set file a different size, filler letter and stamp: file i
// holds 100 + 10*i copies of the letter 'a' + i and is stamped 120*i seconds after aStamp(). File
// 0 is 100 'a's and file 1 is 110 'b's, which the disk-full test relies on. Source is the working
// directory the dialogue sees as drive C, and driveB is the directory that ZEM_DRIVE_B maps drive
// B onto.
class Duplication : public ::testing::Test {
protected:
    Duplication() {
        host.files().workIn(source.path().string());
        for (std::size_t i = 0; i < kInstallSet.size(); ++i) {
            const fs::path path = source.path() / kInstallSet[i];
            std::ofstream(path, std::ios::binary)
                << std::string(100 + 10 * i, static_cast<char>('a' + i));
            setModified(path, aStamp() + 120 * static_cast<std::time_t>(i));
        }
    }

    // Runs the dialogue; false when the script ran out before it returned.
    bool duplicate() {
        // The scope makes this host the one the dialogue talks to only for this call; ScriptEnded
        // is what the test host throws when the typed keys run out while the dialogue still waits.
        host::HostScope scope(host);
        try {
            duplicateProgram(files);
            return true;
        } catch (const host::ScriptEnded&) {
            return false;
        }
    }

    // The first screen at a key wait that shows the text at (row, col).
    [[nodiscard]] const ScreenSnapshot* waitShowing(int row, int col, std::string_view text) const {
        // The pointer points into host.keyWaits and stays valid only until that vector is cleared
        // or grows.
        for (const ScreenSnapshot& wait : host.keyWaits) {
            if (wait.text(row, col, static_cast<int>(text.size())) == text) return &wait;
        }
        return nullptr;
    }

    [[nodiscard]] bool destinationEmpty() const { return fs::is_empty(driveB.path()); }

    TempDir source;
    TempDir driveB;
    // Set for the fixture's whole life, so every dialogue run in a test sees drive B as driveB.
    EnvironmentVariable mapB{"ZEM_DRIVE_B", driveB.path().string()};
    TestHost host;
    // Members start in declaration order, so host must come before files, which takes its file
    // device.
    FileServices files{host.files()};
};

TEST_F(Duplication, TheWholeDialogueCopiesTheSetWithItsStamps) {
    // C and Enter pick the source drive and Y confirms. B then picks the destination, lowercase y
    // confirms it, zem is the path and Y confirms that. The trailing spaces answer the
    // press-any-key waits that follow.
    host.type("C{Enter}YB{Enter}yzem{Enter}Y   ");
    ASSERT_TRUE(duplicate());

    for (std::string_view name : kInstallSet) {
        const fs::path copy = driveB.path() / "zem" / name;
        ASSERT_TRUE(fs::exists(copy)) << name;
        EXPECT_EQ(readHostFile(copy), readHostFile(source.path() / name)) << name;
        EXPECT_EQ(modified(copy), modified(source.path() / name)) << name;
    }
    // Copying to B must leave the current drive back on C once the dialogue returns.
    EXPECT_EQ(files.currentDrive(), 'C');

    const ScreenSnapshot* drive = waitShowing(19, 15, " The drive selected is drive [C] ");
    ASSERT_NE(drive, nullptr) << host.dump();
    EXPECT_EQ(drive->text(5, 25, 29), " Installation of ZEM program ");
    EXPECT_EQ(drive->text(7, 25, 29), " Drive specification section ");
    EXPECT_EQ(drive->text(17, 39, 1), "C");  // typed after the blank and the prompt blank
    EXPECT_EQ(drive->cell(19, 15).attribute, attributeFor(11, 1));
    EXPECT_EQ(drive->text(20, 29, 21), " [{Y}es/{N}o/{E}xit] ");
    EXPECT_EQ(drive->cell(20, 31).attribute, attributeFor(31, 1));
    EXPECT_EQ(drive->cell(20, 32).attribute, attributeFor(11, 1));
    EXPECT_EQ(drive->at(places::duplicateSelectionPrompt), " Make your selection.... ");

    const ScreenSnapshot* path =
        waitShowing(19, 14, " The path selected is path [\\zem] is this correct? ");
    ASSERT_NE(path, nullptr) << host.dump();
    EXPECT_EQ(path->text(7, 26, 28), " Path specification section ");
    EXPECT_EQ(path->text(17, 37, 4), "\\zem");

    const ScreenSnapshot* reminder = waitShowing(14, 30, " Source disk is [C:]. ");
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->text(16, 27, 26), " Destination disk is [B:].");
    EXPECT_NE(waitShowing(12, 16, "Subdirectory/Path created/checked on drive B:."), nullptr);

    // The last key wait is the result screen, so the count and destination it reports are those of
    // the finished copy.
    const ScreenSnapshot& result = host.keyWaits.back();
    EXPECT_EQ(result.at(places::duplicateResultRow),
              centred(" 10 of 10 files copied to B:\\zem. "));
    EXPECT_EQ(result.cell(12, 30).attribute, attributeFor(15, 1));
    EXPECT_EQ(result.at(places::launcherTitle), "  ZEM ANALYSIS UTILITIES  ");
    EXPECT_EQ(result.at(places::launcherPressAnyKey), kPressAnyKey);
}

TEST_F(Duplication, WaysBackToTheMenuLeaveNothingBehind) {
    struct Case {
        const char* what;
        const char* keys;
    };
    for (const Case& c : {
             Case{"E at the source drive", "C{Enter}E"},
             Case{"e at the destination drive", "C{Enter}YB{Enter}e"},
             // Enter takes the source drive like Y, but at the destination it means stop.
             Case{"Enter at the destination drive", "C{Enter}{Enter}B{Enter}{Enter}"},
             Case{"E at the path", "C{Enter}YB{Enter}Yzem{Enter}E"},
         }) {
        SCOPED_TRACE(c.what);
        // Each case runs on a fresh host so no keys or screens from an earlier case carry over;
        // poll finding nothing shows the dialogue used every key and returned without waiting for
        // more.
        TestHost fresh;
        fresh.files().workIn(source.path().string());
        FileServices services(fresh.files());
        fresh.type(c.keys);
        host::HostScope scope(fresh);
        ASSERT_NO_THROW(duplicateProgram(services));
        EXPECT_TRUE(fresh.keyboard().poll() == std::nullopt);
        EXPECT_TRUE(destinationEmpty());
        EXPECT_EQ(services.currentDrive(), 'C');
    }
}

TEST_F(Duplication, OtherKeysAreIgnoredAndNoAsksForTheDestinationAgain) {
    // At the destination, A is entered and its confirmation then ignores x, F1 and Esc. N rejects
    // it, so the destination question comes back and B is given.
    host.type("C{Enter}y");
    host.type("A{Enter}x{F1}{Esc}N");
    host.type("B{Enter}Y");
    host.type("{Enter}Y   ");  // an empty path: the drive's own directory
    ASSERT_TRUE(duplicate());

    const ScreenSnapshot* again =
        waitShowing(15, 10, " Enter the drive letter that you wish to send the files to. ");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(waitShowing(19, 15, " The drive selected is drive [B] "), nullptr);
    EXPECT_NE(waitShowing(14, 30, " Source disk is [C:]. "), nullptr);
    // With an empty path the files land directly in the directory mapped to B.
    for (std::string_view name : kInstallSet) {
        EXPECT_TRUE(fs::exists(driveB.path() / name)) << name;
    }
}

TEST_F(Duplication, LongAnswersStayInsideTheirRows) {
    const std::string drive(40, 'C');  // only its first letter selects the drive
    const std::string path = "PROJECTS\\HEATING\\ZEM\\COPIES\\SPARE\\NUMBER2\\FOR\\THE\\YEAR";
    // The parents are made beforehand because the dialogue creates only the last directory of a
    // path; the no\such case below fails when a parent is missing.
    fs::create_directories(driveB.path() / "projects/heating/zem/copies/spare/number2/for/the");
    host.type(drive + "{Enter}YB{Enter}Y" + path + "{Enter}Y   ");
    ASSERT_TRUE(duplicate());

    const ScreenSnapshot* driveLine = waitShowing(19, 15, " The drive selected is drive [...");
    ASSERT_NE(driveLine, nullptr) << host.dump();
    // 15 + 66 - 1 is 80, so the shortened drive line, with the last 13 letters after the dots,
    // ends exactly at the row's last column.
    EXPECT_EQ(driveLine->text(19, 15, 66),
              " The drive selected is drive [..." + std::string(13, 'C') + "] is this correct?  ");
    EXPECT_EQ(driveLine->text(20, 29, 21), " [{Y}es/{N}o/{E}xit] ");

    const ScreenSnapshot* pathLine = waitShowing(19, 2, "The path selected is path [\\...");
    ASSERT_NE(pathLine, nullptr) << host.dump();
    const std::string line = pathLine->text(19, 1, 80);
    // The path is 54 characters long, and only its last 27 fit between the dots and the closing
    // bracket.
    EXPECT_EQ(line.substr(32, 27), path.substr(path.size() - 27));
    EXPECT_EQ(line.substr(59), "] is this correct?   ");

    const ScreenSnapshot* reminder = waitShowing(14, 30, " Source disk is [...");
    ASSERT_NE(reminder, nullptr) << host.dump();
    EXPECT_EQ(reminder->text(14, 30, 51), " Source disk is [..." + std::string(26, 'C') + ":].  ");
    // The long source drive is cut to fit row 14 and does not spill onto row 15.
    EXPECT_EQ(reminder->row(15), std::string(80, ' '));

    const std::string result = host.keyWaits.back().at(places::duplicateResultRow);
    EXPECT_EQ(result.substr(0, 29), " 10 of 10 files copied to ...");
    // The 29-character lead-in plus the path's last 47 characters and ".   " make exactly 80
    // columns.
    EXPECT_EQ(result.substr(29), path.substr(path.size() - 47) + ".   ");
    EXPECT_TRUE(fs::exists(driveB.path() /
                           "projects/heating/zem/copies/spare/number2/for/the/year" / "read.me"));
}

TEST_F(Duplication, NoAtAConfirmationLeavesNothingOfTheLongAnswerBehind) {
    // A 200-character path is rejected with N. The dialogue then waits for a new path and the
    // script ends there, so duplicate() reports false.
    host.type("C{Enter}YB{Enter}Y" + std::string(200, 'x') + "{Enter}N");
    ASSERT_FALSE(duplicate());  // the script ends at the path asked again
    // Rows 13 to 20 hold the question and the root the path is typed after, nothing else.
    std::vector<std::string> expected(8, std::string(80, ' '));
    const std::string question = " Enter the path where you wish to send the files. ";
    // Row 15 holds the question from column 15, and row 17 holds only the backslash at column 37
    // after which the path is typed.
    expected[15 - 13].replace(14, question.size(), question);
    expected[17 - 13][36] = '\\';
    EXPECT_EQ(host.keyWaits.back().rows(13, 20), expected);
}

TEST_F(Duplication, AFileOfTwoAndAHalfBuffersIsCopiedInThreeReadsWithItsStamp) {
    // Two and a half buffers. The reads checked below show a buffer of 60000 bytes, so the file is
    // 150000 bytes.
    const std::size_t size = kCopyBufferBytes * 5 / 2;
    std::string contents(size, '\0');
    // Bytes that change with position, so a block written twice or in the wrong place would not
    // compare equal.
    for (std::size_t i = 0; i < size; ++i) contents[i] = static_cast<char>(i * 7 % 251);
    std::ofstream(source.path() / "big.dat", std::ios::binary) << contents;
    setModified(source.path() / "big.dat", aStamp());

    host::HostScope scope(host);
    EXPECT_EQ(copyProgramFile(files, "big.dat", "B:big.dat").result, kFileOk);
    std::vector<std::size_t> asked;
    std::vector<std::size_t> got;
    // Only reads are counted. Each asks for a whole buffer, and the short third read of 30000
    // bytes ends the copy with no fourth read.
    for (const host::TestFileDevice::Moved& read : host.files().transfers()) {
        if (read.call != host::FileCall::kRead) continue;
        asked.push_back(read.asked);
        got.push_back(read.bytes);
    }
    EXPECT_EQ(asked, (std::vector<std::size_t>(3, kCopyBufferBytes)));
    EXPECT_EQ(got, (std::vector<std::size_t>{60000, 60000, 30000}));
    EXPECT_EQ(readHostFile(driveB.path() / "big.dat"), contents);
    EXPECT_EQ(modified(driveB.path() / "big.dat"), aStamp());
    // The copy names its file on row 12 while it works.
    EXPECT_EQ(host.text(12, 30, 21), " Copying file big.dat");
}

TEST_F(Duplication, ADestinationThatFillsUpKeepsItsOldFilesAndSaysWhichFailedFirst) {
    const std::size_t firstTwo = 100 + 110;
    std::ofstream(driveB.path() / kInstallSet[3]) << "an older picture";
    // The disk takes 260 bytes: the first two files (100 and 110 bytes) fit, and the third, of 120
    // bytes, gets only 50 of its bytes written before the disk is full.
    host.files().setRoom(firstTwo + 50);
    host.type("C{Enter}YB{Enter}Y{Enter}Y   ");
    ASSERT_TRUE(duplicate());

    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(readHostFile(driveB.path() / kInstallSet[i]),
                  readHostFile(source.path() / kInstallSet[i]));
        EXPECT_EQ(modified(driveB.path() / kInstallSet[i]),
                  modified(source.path() / kInstallSet[i]));
    }
    // Every later file was tried and failed: the old picture stays, nothing half-written does.
    // File 3: a short write, then a full disk.
    EXPECT_EQ(host.files().calls(host::FileCall::kWrite), 1 + 1 + 2 + 7);
    // A failed copy does not replace a file already at the destination.
    EXPECT_EQ(readHostFile(driveB.path() / kInstallSet[3]), "an older picture");
    EXPECT_EQ(namesIn(driveB.path()),
              (std::vector<std::string>{"zem", "zemcalc", std::string(kInstallSet[3])}));

    const ScreenSnapshot& result = host.keyWaits.back();
    // The result counts the two good copies and names the third file, zemmenu, where the first
    // write failed.
    EXPECT_EQ(result.at(places::duplicateResultRow),
              centred(" 2 of 10 files copied; zemmenu: DISK FULL "));
    EXPECT_EQ(result.cell(12, 20).attribute, attributeFor(14, 0));
    EXPECT_EQ(result.at(places::launcherPressAnyKey), kPressAnyKey);
    EXPECT_EQ(result.cell(23, 27).attribute, attributeFor(15, 1));
}

// The disk failing under one file: that file keeps no copy, the others are copied, and the last
// line names the first failure.
TEST_F(Duplication, ADiskFaultUnderOneFileIsNamedInTheLastLine) {
    using host::FileCall;
    struct Case {
        // A fault names the file call, the file it applies to and the error. An empty name with a
        // count, as in the last case, picks the nth call of that kind, whatever the file.
        host::TestFileDevice::Fault fault;
        const char* file;
        const char* words;
    };
    for (const Case& c : {
             Case{{FileCall::kRead, "zemhlp.slb", kErrorDiskMedia}, "zemhlp.slb", "READ FAULT"},
             Case{{FileCall::kWrite, "zemhlp.slb", kErrorDiskMedia}, "zemhlp.slb", "WRITE FAULT"},
             Case{{FileCall::kCreate, "read.me", kErrorDiskNotReady}, "read.me", "DISK NOT READY"},
             Case{{FileCall::kOpen, "zem", kErrorPermissionDenied}, "zem", "ACCESS DENIED"},
             // The third block write finds the disk full.
             Case{{FileCall::kWrite, "", kErrorDiskFull, 3}, "zemmenu", "DISK FULL"},
         }) {
        SCOPED_TRACE(c.words);
        // A new destination and host for each case, so neither the fault nor earlier copies carry
        // into the next case.
        TempDir destination;
        EnvironmentVariable mapping("ZEM_DRIVE_B", destination.path().string());
        TestHost fresh;
        fresh.files().workIn(source.path().string());
        fresh.files().fail(c.fault);
        fresh.type("C{Enter}YB{Enter}Y{Enter}Y   ");
        FileServices services(fresh.files());
        {
            host::HostScope scope(fresh);
            ASSERT_NO_THROW(duplicateProgram(services));
        }
        EXPECT_EQ(fresh.keyWaits.back().at(places::duplicateResultRow),
                  centred(" 9 of 10 files copied; " + std::string(c.file) + ": " + c.words + " "));
        // Every file but the failed one is copied; the failed one leaves nothing behind, not even
        // a partial copy.
        std::vector<std::string> copied = installSetNames();
        std::erase(copied, c.file);
        EXPECT_EQ(namesIn(destination.path()), copied);
    }
}

TEST_F(Duplication, CopyFailuresGiveResultsAndShowNothing) {
    // copyProgramFile works without any screen: failures come back as results and row 22 stays
    // blank.
    host::HostScope scope(host);
    EXPECT_EQ(copyProgramFile(files, "absent.dat", "B:absent.dat").result, kFileNotFoundResult);
    EXPECT_FALSE(fs::exists(driveB.path() / "absent.dat"));
    // Q is not mapped to any directory by these tests, so it reads as a drive that is not ready.
    EXPECT_EQ(copyProgramFile(files, "zem", "Q:zem").result, kCriticalDriveNotReady);
    // A drive text that already had its colon gives names no drive can take.
    EXPECT_EQ(copyProgramFile(files, "zem", "B::zem").result, kPathNotFoundResult);
    EXPECT_EQ(host.row(22), std::string(80, ' '));
}

TEST_F(Duplication, TheSetCopiedOntoItselfStaysWhole) {
    // The set's own directory reached as the current directory, through another drive letter
    // mapped onto it, and through a directory of links to its files (as a user's own directory
    // is), in either direction.
    TempDir links;
    for (std::string_view name : kInstallSet) {
        fs::create_symlink(source.path() / name, links.path() / name);
    }
    struct Case {
        const char* what;
        fs::path current;
        const char* destination;
        fs::path driveB;
    };
    for (const Case& c : {
             Case{"C onto C", source.path(), "C", driveB.path()},
             Case{"C onto B, the same directory", source.path(), "B", source.path()},
             Case{"links onto their files", links.path(), "B", source.path()},
             Case{"files onto links to them", source.path(), "B", links.path()},
         }) {
        SCOPED_TRACE(c.what);
        // The destination mapping changes with each case, so B can be the source directory itself
        // or a directory of links into it or from it.
        EnvironmentVariable mapping("ZEM_DRIVE_B", c.driveB.string());
        // Contents and inode: a file skipped was not replaced by a copy of itself either.
        std::vector<std::pair<std::string, std::uintmax_t>> before;
        before.reserve(kInstallSet.size());
        for (std::string_view name : kInstallSet) {
            // Contents and inode are taken before the run, so a file copied over itself would show
            // as a change to either one.
            before.emplace_back(readHostFile(source.path() / name), inode(source.path() / name));
        }
        TestHost fresh;
        fresh.type("C{Enter}Y" + std::string(c.destination) + "{Enter}Y{Enter}Y   ");
        fresh.files().workIn(c.current.string());
        FileServices services(fresh.files());
        {
            host::HostScope scope(fresh);
            ASSERT_NO_THROW(duplicateProgram(services));
        }
        for (std::size_t i = 0; i < kInstallSet.size(); ++i) {
            const fs::path file = source.path() / kInstallSet[i];
            EXPECT_EQ(std::pair(readHostFile(file), inode(file)), before[i]) << kInstallSet[i];
            // The links are left as links and are never replaced by copies of their targets.
            EXPECT_TRUE(fs::is_symlink(links.path() / kInstallSet[i])) << kInstallSet[i];
        }
        EXPECT_EQ(namesIn(source.path()), installSetNames());
        // Files skipped because source and destination are the same still count as copied. With an
        // empty path the destination is shown as the drive's root.
        EXPECT_EQ(fresh.keyWaits.back().at(places::duplicateResultRow),
                  centred(" 10 of 10 files copied to " + std::string(c.destination) + ":\\. "));
    }
}

TEST_F(Duplication, ALinkAtTheDestinationIsReplacedAndItsTargetLeftAlone) {
    TempDir elsewhere;
    // The link's target lies outside the destination; copying read.me must replace the link
    // itself, not write through it.
    std::ofstream(elsewhere.path() / "notes.txt") << "someone's notes";
    fs::create_directory(driveB.path() / "zem");
    fs::create_symlink(elsewhere.path() / "notes.txt", driveB.path() / "zem" / "read.me");
    host.type("C{Enter}YB{Enter}Yzem{Enter}Y   ");
    ASSERT_TRUE(duplicate());

    EXPECT_EQ(readHostFile(elsewhere.path() / "notes.txt"), "someone's notes");
    EXPECT_FALSE(fs::is_symlink(driveB.path() / "zem" / "read.me"));
    EXPECT_EQ(readHostFile(driveB.path() / "zem" / "read.me"),
              readHostFile(source.path() / "read.me"));
    EXPECT_EQ(namesIn(driveB.path() / "zem"), installSetNames());
}

TEST_F(Duplication, AFifoInTheSetOrAtTheDestinationIsSkippedWithoutWaiting) {
    for (const fs::path& fifo : {source.path() / "read.me", driveB.path() / "read.me"}) {
        SCOPED_TRACE(fifo);
        // Read before the removal, because in the first case the fifo takes the place of the
        // source read.me itself.
        const std::string original = readHostFile(source.path() / "read.me");
        fs::remove(fifo);
        // Opening a fifo normally blocks until the other end opens. The run finishing shows the
        // copy does not wait on it, and the file counts as ACCESS DENIED.
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
        TestHost fresh;
        fresh.type("C{Enter}YB{Enter}Y{Enter}Y   ");
        fresh.files().workIn(source.path().string());
        FileServices services(fresh.files());
        {
            host::HostScope scope(fresh);
            ASSERT_NO_THROW(duplicateProgram(services));
        }
        EXPECT_EQ(fresh.keyWaits.back().at(places::duplicateResultRow),
                  centred(" 9 of 10 files copied; read.me: ACCESS DENIED "));
        EXPECT_TRUE(fs::is_fifo(fifo));
        fs::remove(fifo);
        // The source read.me is restored so the next case starts from a regular file.
        std::ofstream(source.path() / "read.me") << original;
    }
}

TEST_F(Duplication, ADirectoryThatCannotBeMadeIsReportedAndNothingIsCopied) {
    // A plain file named taken stands where the last case asks for a directory, so it cannot be
    // made and the result is ACCESS DENIED.
    std::ofstream(driveB.path() / "taken") << "a file";
    struct Case {
        const char* destination;
        const char* path;
        const char* shown;
    };
    for (const Case& c : {
             Case{"Q", "zem", " <<<< DISK NOT READY >>>> Subdirectory/Path Q:\\zem not made. "},
             Case{"B", "toolongname",
                  " <<<< PATH NOT FOUND >>>> Subdirectory/Path B:\\toolongname not made. "},
             Case{"B", "no\\such",
                  " <<<< PATH NOT FOUND >>>> Subdirectory/Path B:\\no\\such not made. "},
             Case{"B", "taken", " <<<< ACCESS DENIED >>>> Subdirectory/Path B:\\taken not made. "},
         }) {
        SCOPED_TRACE(c.path);
        TestHost fresh;
        // Only two spaces follow: the failure message is the last wait, and poll finding no key
        // left shows the dialogue stopped there without copying.
        fresh.type("C{Enter}Y" + std::string(c.destination) + "{Enter}Y" + c.path + "{Enter}Y  ");
        fresh.files().workIn(source.path().string());
        FileServices services(fresh.files());
        {
            host::HostScope scope(fresh);
            ASSERT_NO_THROW(duplicateProgram(services));
            EXPECT_TRUE(fresh.keyboard().poll() == std::nullopt);
        }
        const ScreenSnapshot& message = fresh.keyWaits.back();
        EXPECT_EQ(message.at(places::duplicateResultRow), centred(c.shown));
        EXPECT_EQ(message.cell(12, 10).attribute, attributeFor(14, 0));
        EXPECT_EQ(message.at(places::launcherPressAnyKey), kPressAnyKey);
        EXPECT_EQ(services.currentDrive(), 'C');
        // Only the file put there beforehand remains, so no case created a directory or a file.
        EXPECT_EQ(namesIn(driveB.path()), (std::vector<std::string>{"taken"}));
    }
}

}  // namespace
}  // namespace zem::menu
