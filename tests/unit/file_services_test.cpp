// The launcher's file services: result codes for missing files, paths and drives, for the disk
// failing under a read or a write, short reads and writes, the picture header, created files
// that replace their name whole, FIFOs refused, date and time stamps across 2000, directories
// and drives.
#include "menu/file_services.h"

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
#include <optional>
#include <string>
#include <vector>

#include "console/host/test_file_device.h"
#include "tests/support/environment_variable.h"
#include "tests/support/host_files.h"

namespace zem::menu {
namespace {

namespace fs = std::filesystem;
using test::EnvironmentVariable;
using test::namesIn;
using test::readHostFile;
using test::TempDir;
using test::writeHostFile;

// Last-write time of a host file as local calendar fields.
std::tm modified(const fs::path& path) {
    // If stat fails, EXPECT records the failure and the zeroed status is converted anyway.
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    std::tm local{};
    // Local time, so the fields compare with setModified, which converted from local time with
    // mktime.
    localtime_r(&status.st_mtime, &local);
    return local;
}

// Sets a file's modification time from local calendar fields.
void setModified(const fs::path& path, int year, int month, int day, int h, int m, int s) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = h;
    local.tm_min = m;
    local.tm_sec = s;
    // -1 lets mktime decide whether daylight saving applies, so a summer date is not shifted by an
    // hour.
    local.tm_isdst = -1;
    // The first timespec is the access time, left alone by UTIME_OMIT. The second is the
    // modification time, in whole seconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&local), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Members are built in order: the directories, then the drive variables, then the fault-injecting
// device, then the services over it. Faults set on device later show through files.
class FileServicesTest : public ::testing::Test {
protected:
    TempDir current;
    TempDir driveB;
    EnvironmentVariable mapB{"ZEM_DRIVE_B", driveB.path().string()};
    // Q is set to an empty string rather than unset, and must still count as a drive that is not
    // ready.
    EnvironmentVariable unmapQ{"ZEM_DRIVE_Q", ""};
    host::TestFileDevice device{current.path().string()};
    FileServices files{device};
};

// Unlike the bare device, the services tell a missing file from a missing directory. Opening a
// directory is access denied, and an unknown handle is invalid.
TEST_F(FileServicesTest, FailuresGiveTheirResultCodes) {
    fs::create_directory(current.path() / "sub");
    struct Case {
        const char* name;
        int result;
    };
    for (const Case& c : {
             Case{"missing.txt", kFileNotFoundResult},
             Case{"SUB\\missing.txt", kFileNotFoundResult},
             Case{"nodir\\file.txt", kPathNotFoundResult},
             Case{"B:\\nodir\\file.txt", kPathNotFoundResult},
             Case{"Q:file.txt", kCriticalDriveNotReady},
             Case{"sub", kAccessDeniedResult},
         }) {
        FileHandle handle = 0;
        EXPECT_EQ(files.openFile(c.name, kAccessRead, handle), c.result) << c.name;
    }
    FileHandle handle = 0;
    EXPECT_EQ(files.createFile("nodir\\new.txt", 0, handle), kPathNotFoundResult);
    EXPECT_EQ(files.createFile("Q:new.txt", 0, handle), kCriticalDriveNotReady);
    // Handle 99 was never issued.
    EXPECT_EQ(files.closeFile(99), kInvalidHandleResult);
    std::vector<std::uint8_t> memory(4);
    std::size_t count = 4;
    EXPECT_EQ(files.readBlock(5, 0, memory, count), kInvalidHandleResult);
    // A failed read reports zero bytes moved, whatever count asked for.
    EXPECT_EQ(count, 0U);
}

// An offset of 0 reads on from the current position, so ten bytes read six at a time give 6, then
// 4, then 0.
TEST_F(FileServicesTest, ReadsComeShortAtTheEndAndNeverPastTheMemory) {
    writeHostFile(current.path() / "ten.dat", "0123456789");
    FileHandle handle = 0;
    ASSERT_EQ(files.openFile("TEN.DAT", kAccessRead, handle), kFileOk);
    std::vector<std::uint8_t> memory(6, '.');
    std::vector<std::size_t> counts;
    for (int i = 0; i < 3; ++i) {
        std::size_t count = 6;
        ASSERT_EQ(files.readBlock(handle, 0, memory, count), kFileOk);
        counts.push_back(count);
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{6, 4, 0}));

    std::size_t count = 3;
    ASSERT_EQ(files.readBlock(handle, 2, memory, count), kFileOk);  // seek to byte 2 first
    EXPECT_EQ(std::string(memory.begin(), memory.begin() + 3), "234");

    count = 7;  // one more than the memory holds
    // A count larger than the memory is refused before anything is read, and count is reset to 0.
    EXPECT_EQ(files.readBlock(handle, 0, memory, count), kInvalidMemoryBlockResult);
    EXPECT_EQ(count, 0U);
    EXPECT_EQ(files.closeFile(handle), kFileOk);
    // The first close frees the handle, so the second is invalid.
    EXPECT_EQ(files.closeFile(handle), kInvalidHandleResult);
}

// readPictureBlock skips the seven header bytes, so only "abc" lands and count becomes 3.
TEST_F(FileServicesTest, PictureReadSkipsTheSevenByteHeader) {
    writeHostFile(current.path() / "pic.ttl",
                  std::string("\xFD\x00\xA0\x00\x00\x03\x00", 7) + "abc");
    FileHandle handle = 0;
    ASSERT_EQ(files.openFile("pic.ttl", kAccessRead, handle), kFileOk);
    std::vector<std::uint8_t> memory(16);
    std::size_t count = memory.size();
    ASSERT_EQ(files.readPictureBlock(handle, 0, memory, count), kFileOk);
    EXPECT_EQ(std::string(memory.begin(), memory.begin() + static_cast<long>(count)), "abc");
    EXPECT_EQ(files.closeFile(handle), kFileOk);
}

// Writes the text through the services; true when every byte went.
bool writeText(FileServices& files, FileHandle handle, std::string_view text) {
    std::size_t count = text.size();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // A full disk returns success with a smaller count, so both the result and the count are
    // checked.
    return files.writeBlock(handle, 0, bytes, count) == kFileOk && count == text.size();
}

// A created file is written aside and replaces its name only when closed. A symlink at the name is
// replaced by a regular file instead of being written through.
TEST_F(FileServicesTest, ACreatedFileReplacesTheNameWhenClosedAndNeverWritesThroughALink) {
    writeHostFile(driveB.path() / "old.txt", "a long old text");
    writeHostFile(current.path() / "victim.txt", "not to be touched");
    fs::create_symlink(current.path() / "victim.txt", driveB.path() / "link.txt");

    FileHandle handle = 0;
    ASSERT_EQ(files.createFile("B:OLD.TXT", 0, handle), kFileOk);
    ASSERT_TRUE(writeText(files, handle, "new"));
    EXPECT_EQ(readHostFile(driveB.path() / "old.txt"), "a long old text") << "until it is closed";
    ASSERT_EQ(files.closeFile(handle), kFileOk);
    EXPECT_EQ(readHostFile(driveB.path() / "old.txt"), "new");

    ASSERT_EQ(files.createFile("B:LINK.TXT", 0, handle), kFileOk);
    ASSERT_TRUE(writeText(files, handle, "copy"));
    ASSERT_EQ(files.closeFile(handle), kFileOk);
    // The link itself was replaced by a plain file, and its target kept its text.
    EXPECT_FALSE(fs::is_symlink(driveB.path() / "link.txt"));
    EXPECT_EQ(readHostFile(driveB.path() / "link.txt"), "copy");
    EXPECT_EQ(readHostFile(current.path() / "victim.txt"), "not to be touched");

    // A discarded file leaves the old one; nothing of the new one stays behind.
    ASSERT_EQ(files.createFile("B:OLD.TXT", 0, handle), kFileOk);
    ASSERT_TRUE(writeText(files, handle, "half"));
    // Discarding drops the written text without touching the name.
    ASSERT_EQ(files.discardFile(handle), kFileOk);
    EXPECT_EQ(readHostFile(driveB.path() / "old.txt"), "new");
    // Only the two names remain: the discarded file left no temporary.
    EXPECT_EQ(namesIn(driveB.path()), (std::vector<std::string>{"link.txt", "old.txt"}));

    fs::create_directory(driveB.path() / "dir");
    // A directory at the name refuses a created file.
    EXPECT_EQ(files.createFile("B:DIR", 0, handle), kAccessDeniedResult);
}

// Opening for any access, or creating, at a FIFO's name fails with access denied and returns
// instead of blocking on the missing writer or reader. The FIFO is left in place.
TEST_F(FileServicesTest, AFifoIsRefusedWithoutWaitingForItsOtherEnd) {
    ASSERT_EQ(::mkfifo((current.path() / "pipe.ttl").c_str(), 0666), 0);
    for (int access : {kAccessRead, kAccessWrite, kAccessReadWrite}) {
        FileHandle handle = 0;
        EXPECT_EQ(files.openFile("PIPE.TTL", access, handle), kAccessDeniedResult) << access;
    }
    FileHandle handle = 0;
    EXPECT_EQ(files.createFile("PIPE.TTL", 0, handle), kAccessDeniedResult);
    EXPECT_TRUE(fs::is_fifo(current.path() / "pipe.ttl"));
}

// isSameFile compares the open file with a name after following links. A missing name or an
// unready drive gives false rather than an error.
TEST_F(FileServicesTest, SameFileFollowsLinksAndDirectoriesAreFound) {
    writeHostFile(current.path() / "set.dat", "s");
    writeHostFile(driveB.path() / "other.dat", "s");
    fs::create_symlink(current.path() / "set.dat", driveB.path() / "link.dat");
    FileHandle handle = 0;
    ASSERT_EQ(files.openFile("set.dat", kAccessRead, handle), kFileOk);
    EXPECT_TRUE(files.isSameFile(handle, "SET.DAT"));
    EXPECT_TRUE(files.isSameFile(handle, "B:LINK.DAT"));
    EXPECT_FALSE(files.isSameFile(handle, "B:OTHER.DAT"));
    EXPECT_FALSE(files.isSameFile(handle, "B:MISSING.DAT"));
    EXPECT_FALSE(files.isSameFile(handle, "Q:SET.DAT"));
    EXPECT_EQ(files.closeFile(handle), kFileOk);

    // "B:" alone names the drive's directory.
    EXPECT_TRUE(files.isDirectory("B:"));
    EXPECT_FALSE(files.isDirectory("B:OTHER.DAT"));
    EXPECT_FALSE(files.isDirectory("Q:"));
}

// With 5 bytes of room, the first 8-byte write stores 5 and still succeeds. The next stores 0, and
// the closed file holds 5 bytes.
TEST_F(FileServicesTest, AFullDiskTakesWhatFitsWithoutAnError) {
    device.setRoom(5);
    FileHandle handle = 0;
    ASSERT_EQ(files.createFile("full.dat", 0, handle), kFileOk);
    const std::vector<std::uint8_t> data(8, 'x');
    std::size_t count = data.size();
    EXPECT_EQ(files.writeBlock(handle, 0, data, count), kFileOk);
    EXPECT_EQ(count, 5U);
    count = data.size();
    EXPECT_EQ(files.writeBlock(handle, 0, data, count), kFileOk);
    EXPECT_EQ(count, 0U);
    EXPECT_EQ(files.closeFile(handle), kFileOk);
    EXPECT_EQ(fs::file_size(current.path() / "full.dat"), 5U);
}

// The disk failing under each operation gives the hardware fault or the refusal DOS reported.
TEST_F(FileServicesTest, DiskFaultsGiveTheirResultCodes) {
    using host::FileCall;
    writeHostFile(current.path() / "in.dat", "0123456789");
    struct Case {
        FileCall call;
        int error;
        int result;
    };
    // Each row gives a call to fail, the error injected and the expected result. For example, a
    // media error on read is a read fault, on write or flush a write fault, and on open a general
    // failure.
    for (const Case& c : {
             Case{FileCall::kRead, kErrorDiskMedia, kCriticalReadFault},
             Case{FileCall::kWrite, kErrorDiskMedia, kCriticalWriteFault},
             Case{FileCall::kFlush, kErrorDiskMedia, kCriticalWriteFault},
             Case{FileCall::kOpen, kErrorDiskMedia, kCriticalGeneralFailure},
             Case{FileCall::kOpen, kErrorDiskNotReady, kCriticalDriveNotReady},
             Case{FileCall::kRead, kErrorDiskNotReady, kCriticalDriveNotReady},
             Case{FileCall::kOpen, kErrorPermissionDenied, kAccessDeniedResult},
             Case{FileCall::kCreate, kErrorPermissionDenied, kAccessDeniedResult},
             Case{FileCall::kCreate, kErrorDiskFull, kAccessDeniedResult},
             Case{FileCall::kOpen, kErrorTooManyFiles, kTooManyOpenFilesResult},
         }) {
        // Joins the call and the error into one number that identifies the row.
        SCOPED_TRACE(static_cast<int>(c.call) * 1000 + c.error);
        // Clears the previous row's fault so that only one is active.
        device.clearFaults();
        device.fail({c.call, "", c.error});
        // Open, read, create, write and close: the first failure is the result.
        const auto copyOnce = [&]() -> int {
            FileHandle in = 0;
            FileHandle out = 0;
            // An open failure returns at once, before any handle exists.
            if (const int result = files.openFile("IN.DAT", kAccessRead, in)) return result;
            std::vector<std::uint8_t> memory(10);
            std::size_t count = memory.size();
            int result = files.readBlock(in, 0, memory, count);
            if (result == kFileOk) result = files.createFile("OUT.DAT", 0, out);
            if (result == kFileOk) result = files.writeBlock(out, 0, memory, count);
            if (result == kFileOk) result = files.closeFile(out);
            if (result != kFileOk && out != 0) (void)files.discardFile(out);
            EXPECT_EQ(files.closeFile(in), kFileOk);
            return result;
        };
        EXPECT_EQ(copyOnce(), c.result);
        EXPECT_FALSE(fs::exists(current.path() / "out.dat"));
    }
}

// The date text is "mm/dd/yy", where yy is the year minus 1900 written as '0'+tens and '0'+units.
// 1989 gives 89. 2026 gives 126, and '0'+12 is '<'. Parsing reverses this and rejects a short time
// or hour 25.
TEST(StampTexts, FieldsAreDigitCodesWithTheYearFrom1900) {
    const DosStamp stamp{2026, 12, 9, 7, 5, 58};
    EXPECT_EQ(stampTimeText(stamp), "07:05:58");
    EXPECT_EQ(stampDateText(stamp), "12/09/<6");  // 126: the tens character lies past '9'
    EXPECT_EQ(parseStampTexts("07:05:58", "12/09/<6"), stamp);
    EXPECT_EQ(stampDateText(DosStamp{1989, 1, 31}), "01/31/89");
    EXPECT_EQ(parseStampTexts("07:05", "12/09/<6"), std::nullopt);
    EXPECT_EQ(parseStampTexts("25:00:00", "12/09/<6"), std::nullopt);
}

TEST_F(FileServicesTest, AStampReadFromOneFileSetsTheSameOnAnother) {
    struct Case {
        int year, month, day, h, m, s;
    };
    // The years fall before 2000, at it and after it. 2000 gives 100, written with '0'+10, which
    // is ':'.
    for (const Case& c : {Case{1987, 3, 14, 15, 9, 26}, Case{2000, 1, 1, 0, 0, 0},
                          Case{2031, 11, 30, 23, 59, 59}}) {
        writeHostFile(current.path() / "src.dat", "s");
        setModified(current.path() / "src.dat", c.year, c.month, c.day, c.h, c.m, c.s);
        FileHandle source = 0;
        FileHandle target = 0;
        ASSERT_EQ(files.openFile("src.dat", kAccessRead, source), kFileOk);
        ASSERT_EQ(files.createFile("B:dst.dat", 0, target), kFileOk);
        // Eight-character texts give getFileStamp room to write. Shorter ones are refused, as the
        // next test shows.
        std::string time = "00:00:00";
        std::string date = "00/00/00";
        ASSERT_EQ(files.getFileStamp(source, time, date), kFileOk);
        const std::string month{static_cast<char>('0' + c.month / 10),
                                static_cast<char>('0' + c.month % 10)};
        EXPECT_EQ(date.substr(0, 2), month);
        ASSERT_EQ(files.setFileStamp(target, time, date), kFileOk);
        ASSERT_EQ(files.closeFile(source), kFileOk);
        ASSERT_EQ(files.closeFile(target), kFileOk);

        const std::tm copied = modified(driveB.path() / "dst.dat");
        EXPECT_EQ(copied.tm_year + 1900, c.year);
        EXPECT_EQ(copied.tm_mon + 1, c.month);
        EXPECT_EQ(copied.tm_mday, c.day);
        EXPECT_EQ(copied.tm_hour, c.h);
        EXPECT_EQ(copied.tm_min, c.m);
        // Odd seconds round down: 59 becomes 58 and 26 stays 26.
        EXPECT_EQ(copied.tm_sec, c.s & ~1) << "DOS keeps two-second units";
    }
}

// A five-character time is refused and left unchanged. A short date is refused the same way, while
// a full-length date with month 13 is invalid data.
TEST_F(FileServicesTest, StampTextsShorterThanEightCharactersAreRefused) {
    writeHostFile(current.path() / "a.dat", "a");
    FileHandle handle = 0;
    ASSERT_EQ(files.openFile("a.dat", kAccessReadWrite, handle), kFileOk);
    std::string time = "00:00";
    std::string date = "00/00/00";
    EXPECT_EQ(files.getFileStamp(handle, time, date), kStampTextTooShort);
    EXPECT_EQ(time, "00:00");
    EXPECT_EQ(files.setFileStamp(handle, "12:00:00", "01/01"), kStampTextTooShort);
    EXPECT_EQ(files.setFileStamp(handle, "12:00:00", "13/01/99"), kInvalidDataResult);
    EXPECT_EQ(files.closeFile(handle), kFileOk);
}

TEST_F(FileServicesTest, DirectoriesAndTheCurrentDrive) {
    // An empty name succeeds without creating anything checked here.
    EXPECT_EQ(files.makeDirectory(""), kFileOk);
    EXPECT_EQ(files.makeDirectory("B:ZEM"), kFileOk);
    EXPECT_TRUE(fs::is_directory(driveB.path() / "zem"));
    EXPECT_EQ(files.makeDirectory("B:zem"), kAccessDeniedResult);  // it exists
    EXPECT_EQ(files.makeDirectory("Q:ZEM"), kCriticalDriveNotReady);
    // The fault is tied to the name TWO, so only that directory fails, with a general failure.
    device.fail({host::FileCall::kMakeDirectory, "TWO", kErrorDiskMedia});
    EXPECT_EQ(files.makeDirectory("B:TWO"), kCriticalGeneralFailure);

    writeHostFile(driveB.path() / "zem" / "onb.txt", "on b");
    // A lower-case drive text is accepted. After that, relative names resolve on drive B's
    // directory.
    files.selectDrive("b:");
    EXPECT_EQ(files.currentDrive(), 'B');
    // Drive B gives number 2.
    EXPECT_EQ(files.currentDriveNumber(), 2);
    FileHandle handle = 0;
    ASSERT_EQ(files.openFile("ZEM\\ONB.TXT", kAccessRead, handle), kFileOk);
    EXPECT_EQ(files.closeFile(handle), kFileOk);

    // Empty text and a digit leave the drive at B, and lastDriveSelection records why each was
    // refused.
    files.selectDrive("");
    EXPECT_EQ(files.lastDriveSelection(), DriveSelection::kEmptyText);
    files.selectDrive("7");
    EXPECT_EQ(files.lastDriveSelection(), DriveSelection::kNotADrive);
    EXPECT_EQ(files.currentDrive(), 'B');
    files.selectDrive("C");
    // Back on C, the current directory has no ZEM, so the same name is path not found.
    EXPECT_EQ(files.openFile("ZEM\\ONB.TXT", kAccessRead, handle), kPathNotFoundResult);
}

}  // namespace
}  // namespace zem::menu
