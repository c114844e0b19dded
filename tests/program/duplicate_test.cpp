// Program duplication: the drive and path sections with their confirmations, the ways back to
// the menu, long paths on the confirmation row, and the copies: whole files with their stamps,
// a file of two and a half buffers, and a destination that fills up part way.
#include "menu/duplicate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/host/test_host.h"
#include "console/text_output.h"

namespace zem::menu {
namespace {

using host::charKey;
using host::ScreenSnapshot;
using host::TestHost;
namespace keys = host::keys;
namespace fs = std::filesystem;
using console::attributeFor;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "zemdup-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::time_t modified(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mtime;
}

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
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// A disk that takes only so many bytes more; every write after that finds it full.
class FillingDisk : public FileServices {
public:
    FillingDisk(std::string directory, std::size_t room)
        : FileServices(std::move(directory)), room_(room) {}
    int writes = 0;

protected:
    ssize_t hostWrite(int fd, const void* data, std::size_t size) override {
        ++writes;
        if (room_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t taken = std::min(size, room_);
        room_ -= taken;
        return FileServices::hostWrite(fd, data, taken);
    }

private:
    std::size_t room_;
};

// Records how much each host read asked for and got.
class CountingReads : public FileServices {
public:
    using FileServices::FileServices;
    std::vector<std::size_t> asked;
    std::vector<ssize_t> got;

protected:
    ssize_t hostRead(int fd, void* data, std::size_t size) override {
        asked.push_back(size);
        got.push_back(FileServices::hostRead(fd, data, size));
        return got.back();
    }
};

class Duplication : public ::testing::Test {
protected:
    Duplication() {
        for (std::size_t i = 0; i < kInstallSet.size(); ++i) {
            const fs::path path = source.path() / kInstallSet[i];
            std::ofstream(path, std::ios::binary)
                << std::string(100 + 10 * i, static_cast<char>('a' + i));
            setModified(path, aStamp() + 120 * static_cast<std::time_t>(i));
        }
    }

    // Runs the dialogue; false when the script ran out before it returned.
    bool duplicate(FileServices& files) {
        host::HostScope scope(host);
        try {
            duplicateProgram(files);
            return true;
        } catch (const host::ScriptEnded&) {
            return false;
        }
    }
    bool duplicate() { return duplicate(files); }

    // The first screen at a key wait that shows the text at (row, col).
    [[nodiscard]] const ScreenSnapshot* waitShowing(int row, int col, std::string_view text) const {
        for (const ScreenSnapshot& wait : host.keyWaits) {
            if (wait.text(row, col, static_cast<int>(text.size())) == text) return &wait;
        }
        return nullptr;
    }

    [[nodiscard]] bool destinationEmpty() const { return fs::is_empty(driveB.path()); }

    TempDir source;
    TempDir driveB;
    EnvVar mapB{"ZEM_DRIVE_B", driveB.path().string()};
    FileServices files{source.path().string()};
    TestHost host;
};

TEST_F(Duplication, TheWholeDialogueCopiesTheSetWithItsStamps) {
    host.type("C\r").type("Y").type("B\r").type("y").type("zem\r").type("Y").type("  ");
    ASSERT_TRUE(duplicate());

    for (std::string_view name : kInstallSet) {
        const fs::path copy = driveB.path() / "zem" / name;
        ASSERT_TRUE(fs::exists(copy)) << name;
        EXPECT_EQ(readHostFile(copy), readHostFile(source.path() / name)) << name;
        EXPECT_EQ(modified(copy), modified(source.path() / name)) << name;
    }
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
    EXPECT_EQ(drive->text(23, 29, 25), " Make your selection.... ");

    const ScreenSnapshot* path =
        waitShowing(19, 14, " The path selected is path [\\zem] is this correct? ");
    ASSERT_NE(path, nullptr) << host.dump();
    EXPECT_EQ(path->text(7, 26, 28), " Path specification section ");
    EXPECT_EQ(path->text(17, 37, 4), "\\zem");

    const ScreenSnapshot* reminder = waitShowing(14, 30, " Source disk is [C:]. ");
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->text(16, 27, 26), " Destination disk is [B:].");
    EXPECT_NE(waitShowing(12, 16, "Subdirectory/Path created/checked on drive B:."), nullptr);
}

TEST_F(Duplication, WaysBackToTheMenuLeaveNothingBehind) {
    struct Case {
        const char* what;
        std::vector<host::Key> keys;
    };
    const auto typed = [](std::string_view text) {
        std::vector<host::Key> keys;
        for (char c : text) keys.push_back(charKey(c));
        return keys;
    };
    const auto join = [](std::vector<host::Key> a, const std::vector<host::Key>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    for (const Case& c : {
             Case{"E at the source drive", typed("C\rE")},
             Case{"e at the destination drive", join(typed("C\rYB\r"), typed("e"))},
             // Enter takes the source drive like Y, but at the destination it means stop.
             Case{"Enter at the destination drive", typed("C\r\rB\r\r")},
             Case{"E at the path", typed("C\rYB\rYzem\rE")},
         }) {
        SCOPED_TRACE(c.what);
        TestHost fresh;
        FileServices services(source.path().string());
        for (host::Key key : c.keys) fresh.press(key);
        host::HostScope scope(fresh);
        ASSERT_NO_THROW(duplicateProgram(services));
        EXPECT_TRUE(fresh.keyboard().poll() == std::nullopt);
        EXPECT_TRUE(destinationEmpty());
        EXPECT_EQ(services.currentDrive(), 'C');
    }
}

TEST_F(Duplication, OtherKeysAreIgnoredAndNoAsksForTheDestinationAgain) {
    host.type("C\r").press(charKey('y'));
    host.type("A\r").press(charKey('x')).press(keys::kF1).press(keys::kEscape).press(charKey('N'));
    host.type("B\r").press(charKey('Y'));
    host.type("\r").press(charKey('Y')).type("  ");  // an empty path: the drive's own directory
    ASSERT_TRUE(duplicate());

    const ScreenSnapshot* again =
        waitShowing(15, 10, " Enter the drive letter that you wish to send the files to. ");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(waitShowing(19, 15, " The drive selected is drive [B] "), nullptr);
    EXPECT_NE(waitShowing(14, 30, " Source disk is [C:]. "), nullptr);
    for (std::string_view name : kInstallSet) {
        EXPECT_TRUE(fs::exists(driveB.path() / name)) << name;
    }
}

TEST_F(Duplication, ALongPathIsShownByItsEndInsideTheRow) {
    const std::string path = "PROJECTS\\HEATING\\ZEM\\COPIES\\SPARE\\NUMBER2";  // 41 characters
    host.type("C\r").type("Y").type("B\r").type("Y").type(path + "\r").type("E");
    ASSERT_TRUE(duplicate());
    const ScreenSnapshot& confirmation = host.keyWaits.back();
    const std::string line = confirmation.text(19, 1, 80);
    EXPECT_EQ(line.substr(0, 32), " The path selected is path [\\...");
    EXPECT_EQ(line.substr(59, 19), "] is this correct? ");
    EXPECT_EQ(line.substr(32, 27), path.substr(path.size() - 27));
    EXPECT_EQ(line.substr(78), "  ");
    EXPECT_TRUE(destinationEmpty());
}

TEST_F(Duplication, AFileOfTwoAndAHalfBuffersIsCopiedInThreeReadsWithItsStamp) {
    const std::size_t size = kCopyBufferBytes * 5 / 2;
    std::string contents(size, '\0');
    for (std::size_t i = 0; i < size; ++i) contents[i] = static_cast<char>(i * 7 % 251);
    std::ofstream(source.path() / "big.dat", std::ios::binary) << contents;
    setModified(source.path() / "big.dat", aStamp());

    CountingReads counting(source.path().string());
    host::HostScope scope(host);
    EXPECT_EQ(copyProgramFile(counting, "big.dat", "B:big.dat"), kFileOk);
    EXPECT_EQ(counting.asked, (std::vector<std::size_t>(3, kCopyBufferBytes)));
    EXPECT_EQ(counting.got, (std::vector<ssize_t>{60000, 60000, 30000}));
    EXPECT_EQ(readHostFile(driveB.path() / "big.dat"), contents);
    EXPECT_EQ(modified(driveB.path() / "big.dat"), aStamp());
    EXPECT_EQ(host.text(12, 30, 21), " Copying file big.dat");
}

TEST_F(Duplication, ADestinationThatFillsUpKeepsTheEarlierFilesAndTriesTheRest) {
    const std::size_t firstTwo = 100 + 110;
    FillingDisk disk(source.path().string(), firstTwo + 50);
    host.type("C\r").type("Y").type("B\r").type("Y").type("\r").type("Y").type("  ");
    ASSERT_TRUE(duplicate(disk));

    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(readHostFile(driveB.path() / kInstallSet[i]),
                  readHostFile(source.path() / kInstallSet[i]));
        EXPECT_EQ(modified(driveB.path() / kInstallSet[i]),
                  modified(source.path() / kInstallSet[i]));
    }
    EXPECT_EQ(fs::file_size(driveB.path() / kInstallSet[2]), 50U);  // as far as it got
    for (std::size_t i = 3; i < kInstallSet.size(); ++i) {
        EXPECT_TRUE(fs::exists(driveB.path() / kInstallSet[i])) << kInstallSet[i];
        EXPECT_EQ(fs::file_size(driveB.path() / kInstallSet[i]), 0U) << kInstallSet[i];
    }
    EXPECT_EQ(disk.writes, 1 + 1 + 2 + 7);  // file 3: a short write, then a full disk
    EXPECT_EQ(host.text(12, 30, 21), " Copying file read.me");
}

TEST_F(Duplication, CopyFailuresGiveResultsAndShowNothing) {
    host::HostScope scope(host);
    EXPECT_EQ(copyProgramFile(files, "absent.dat", "B:absent.dat"), kFileNotFoundResult);
    EXPECT_FALSE(fs::exists(driveB.path() / "absent.dat"));
    EXPECT_EQ(copyProgramFile(files, "zem", "Q:zem"), kCriticalDriveNotReady);
    // A drive text that already had its colon gives names no drive can take.
    EXPECT_EQ(copyProgramFile(files, "zem", "B::zem"), kPathNotFoundResult);
    EXPECT_EQ(host.row(22), std::string(80, ' '));
}

}  // namespace
}  // namespace zem::menu
