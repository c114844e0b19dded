// The file device: DOS names on the host without regard to case, drive letters, the errors
// DOS callers see, listings by wildcard, the PATH look-up, saves and created files that never
// lose the old file (not even when killed), and the one table of host errors.
#include "console/host/file_device.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "console/host/test_file_device.h"
#include "tests/support/environment_variable.h"
#include "tests/support/host_files.h"

namespace zem::host {
namespace {

namespace fs = std::filesystem;
using test::EnvironmentVariable;
using test::namesIn;
using test::readHostFile;
using test::TempDir;
using test::writeHostFile;

// Fixture that gives each test a fresh temporary directory and a FileDevice rooted there, so
// relative DOS names resolve below it.
class FileDeviceTest : public ::testing::Test {
protected:
    TempDir dir;
    // Declared after dir because members are built in declaration order: dir must exist before its
    // path is passed here.
    FileDevice files{dir.path().string()};
};

// Each DOS name is resolved component by component against host names of any case. Either slash
// separates components, "." and ".." are folded, and a drive prefix with no root ("C:") means the
// current directory.
TEST_F(FileDeviceTest, NamesAreFoundWithoutRegardToCase) {
    writeHostFile(dir.path() / "diagnos.zem", "lower");
    writeHostFile(dir.path() / "Jobs" / "SMITH.Zem", "mixed");
    // mayBeNew lets the last component be missing, which is how a name for a file about to be
    // created is resolved. expected is compared after lexically_normal, so a "./" or ".." left in
    // the returned path does not matter.
    struct Case {
        const char* dosName;
        bool mayBeNew;
        fs::path expected;
    };
    // The last row shows that mayBeNew does not invent a new spelling when a file of that name is
    // already there.
    const Case cases[] = {
        {"DIAGNOS.ZEM", false, dir.path() / "diagnos.zem"},
        {"Diagnos.zem", false, dir.path() / "diagnos.zem"},
        {"jobs\\smith.zem", false, dir.path() / "Jobs" / "SMITH.Zem"},
        {"JOBS/SMITH.ZEM", false, dir.path() / "Jobs" / "SMITH.Zem"},
        {".\\jobs\\..\\diagnos.zem", false, dir.path() / "diagnos.zem"},
        {"C:diagnos.zem", false, dir.path() / "diagnos.zem"},
        // A new file gets the lower-case form of its name, in the directory as it is spelt.
        {"NEWJOB.ZEM", true, dir.path() / "newjob.zem"},
        {"JOBS\\Jones.ZEM", true, dir.path() / "Jobs" / "jones.zem"},
        {"DIAGNOS.ZEM", true, dir.path() / "diagnos.zem"},
    };
    for (const Case& c : cases) {
        std::string path;
        // ASSERT so that a failed resolution skips the path comparison. The streamed name marks
        // which row failed.
        ASSERT_EQ(files.hostPath(c.dosName, c.mayBeNew, path), kDosOk) << c.dosName;
        EXPECT_EQ(fs::path(path).lexically_normal(), c.expected) << c.dosName;
    }
    // Starts as kOther so the checks below prove that lookUp overwrote it.
    EntryKind kind = EntryKind::kOther;
    EXPECT_EQ(files.lookUp("dIaGnOs.ZeM", &kind), kDosOk);
    EXPECT_EQ(kind, EntryKind::kFile);
    EXPECT_EQ(files.lookUp("JOBS", &kind), kDosOk);  // a directory counts
    EXPECT_EQ(kind, EntryKind::kDirectory);

    // Along the PATH: relative names below each directory, never a name with a drive or root.
    TempDir elsewhere;
    // A device rooted in another directory, so these names can only be found through PATH and
    // never in its own directory.
    FileDevice away{elsewhere.path().string()};
    // PATH begins with a directory that does not exist and then an empty entry. The search has to
    // get past both to reach the test directory in third place.
    const EnvironmentVariable path("PATH", "/no/such/dir::" + dir.path().string());
    // The relative backslash name is resolved below the PATH directory with the same case folding,
    // reaching Jobs/SMITH.Zem.
    EXPECT_TRUE(away.findOnPath("jobs\\smith.zem"));
    EXPECT_TRUE(away.findOnPath("DIAGNOS.ZEM"));
    EXPECT_FALSE(away.findOnPath("C:\\smith.zem"));
    EXPECT_FALSE(away.findOnPath("\\smith.zem"));
    // A name that is in no PATH directory gives false rather than an error code.
    EXPECT_FALSE(away.findOnPath("missing.zem"));
}

// Every malformed, missing or unreachable name gives the same code from lookUp and from readFile.
// The three replaceFile checks at the end show that saving runs through the same checks.
TEST_F(FileDeviceTest, NamesGiveTheErrorsDosGave) {
    writeHostFile(dir.path() / "plain.zem", "x");
    // Drive A maps to a real directory, B to a directory that does not exist, and Q's variable is
    // unset. Both B and Q must report that the disk is not ready rather than that the file is not
    // found.
    TempDir driveA;
    const EnvironmentVariable mapped("ZEM_DRIVE_A", driveA.path().string());
    const EnvironmentVariable gone("ZEM_DRIVE_B", (driveA.path() / "no-such-dir").string());
    const EnvironmentVariable unmapped("ZEM_DRIVE_Q", std::nullopt);
    struct Case {
        const char* dosName;
        int error;
    };
    // The name rules these rows cover: at most eight characters before one dot and three after. No
    // wildcards, spaces or control characters, no empty component or trailing separator, and one
    // letter as the drive. "plain.zem\\x.zem" uses a file as a directory and counts as not found.
    // "A:..\\x.zem" stays at the drive's root instead of climbing out of it.
    const Case cases[] = {
        {"missing.zem", kErrorFileNotFound},
        {"nodir\\x.zem", kErrorFileNotFound},
        {"plain.zem\\x.zem", kErrorFileNotFound},
        {"A:..\\x.zem", kErrorFileNotFound},  // never above a drive's root
        {"", kErrorBadFileName},
        {"a*b.zem", kErrorBadFileName},
        {"a?.zem", kErrorBadFileName},
        {"a b.zem", kErrorBadFileName},
        {"a.b.zem", kErrorBadFileName},
        {"ninechars.zem", kErrorBadFileName},
        {"name.zemx", kErrorBadFileName},
        {"a\\\\b.zem", kErrorBadFileName},
        {"jobs\\", kErrorBadFileName},
        {"a:b:c.zem", kErrorBadFileName},
        {"1:x.zem", kErrorBadFileName},
        {"\x01.zem", kErrorBadFileName},
        {"Q:x.zem", kErrorDiskNotReady},
        {"B:x.zem", kErrorDiskNotReady},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.lookUp(c.dosName), c.error) << c.dosName;
        std::string contents;
        // A limit of 100 bytes is ample here, since every row fails before anything is read.
        EXPECT_EQ(files.readFile(c.dosName, 100, contents), c.error) << c.dosName;
    }
    // Saving meets the same three kinds of error: an unready drive before the name rules, then the
    // name rules, then a missing directory.
    EXPECT_EQ(files.replaceFile("Q:x.zem", "x"), kErrorDiskNotReady);
    EXPECT_EQ(files.replaceFile("a*b.zem", "x"), kErrorBadFileName);
    EXPECT_EQ(files.replaceFile("nodir\\x.zem", "x"), kErrorFileNotFound);
}

// Drives other than C are the directories named by ZEM_DRIVE_<letter>. Names inside them are
// matched without regard to case, just as on C.
TEST_F(FileDeviceTest, OtherDrivesAreTheDirectoriesNamedForThem) {
    TempDir driveA;
    const EnvironmentVariable mapped("ZEM_DRIVE_A", driveA.path().string());
    writeHostFile(driveA.path() / "JOBS" / "smith.zem", "on A");
    std::string contents;
    // A lower-case drive letter and a rooted path reach JOBS/smith.zem even though the directory
    // is in capitals on the host.
    EXPECT_EQ(files.readFile("a:\\jobs\\SMITH.ZEM", 100, contents), kDosOk);
    EXPECT_EQ(contents, "on A");
    // A: with no root reaches the same file, so in this test the drive's current directory is its
    // mapped directory.
    EXPECT_EQ(files.readFile("A:JOBS\\SMITH.ZEM", 100, contents), kDosOk);
    ASSERT_EQ(files.replaceFile("A:NEW.ZEM", "new"), kDosOk);
    EXPECT_EQ(readHostFile(driveA.path() / "new.zem"), "new");

    // C: is the host's root.
    std::string path;
    // A rooted C: name with nothing after the root resolves to exactly "/", not to the device's
    // own directory.
    EXPECT_EQ(files.hostPath("C:\\", false, path), kDosOk);
    EXPECT_EQ(path, "/");
}

// currentDirectoryName is "C:" followed by the host path, with '/' turned into '\\' and letters in
// upper case. The host root gives "C:\\".
TEST(FileDeviceNamesTest, CurrentDirectoryIsNamedAsDosPrintsIt) {
    EXPECT_EQ(FileDevice("/").currentDirectoryName(), "C:\\");
    TempDir dir;
    fs::create_directories(dir.path() / "Zem" / "jobs");
    // The expected name is built from the whole host path. For example, a directory /t/Zem/jobs
    // would be named C:\T\ZEM\JOBS.
    std::string expected = "C:" + (dir.path() / "ZEM" / "JOBS").string();
    std::replace(expected.begin(), expected.end(), '/', '\\');
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(FileDevice((dir.path() / "Zem" / "jobs").string()).currentDirectoryName(), expected);
}

// Runs the test in a directory of its own, and goes back to where it was afterwards.
class InDirectory {
public:
    // Records the working directory before changing it. If current_path throws, the object is
    // never built, so no destructor tries to restore anything.
    explicit InDirectory(const fs::path& directory) : previous_(fs::current_path()) {
        fs::current_path(directory);
    }
    // Restores the saved directory so that later tests do not run inside a removed one.
    ~InDirectory() { fs::current_path(previous_); }
    // Copying is deleted, since a copy's destructor would restore the directory a second time.
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    fs::path previous_;
};

// The working directory removed under a running program: drive C: is not ready, and nothing is
// looked for, read or written anywhere else in its place (such as the host's root).
TEST(FileDeviceGoneTest, ARemovedCurrentDirectoryIsADriveThatIsNotReady) {
    TempDir outer;
    TempDir driveA;
    const EnvironmentVariable mapped("ZEM_DRIVE_A", driveA.path().string());
    writeHostFile(outer.path() / "old.zem", "beside");
    const fs::path work = outer.path() / "work";
    fs::create_directory(work);
    const InDirectory inWork(work);
    fs::remove(work);

    // One device takes the process's working directory and the other the removed path by name. The
    // loop checks that both behave the same.
    FileDevice processDirectory;
    FileDevice givenDirectory(work.string());
    const std::string newName = "zg" + std::to_string(::getpid() % 100000) + ".zem";
    for (FileDevice* files : {&processDirectory, &givenDirectory}) {
        std::string contents;
        std::vector<DosDirectoryEntry> entries;
        std::uint64_t bytes = 0;
        // The lost directory has no name to print, so only the drive is shown.
        EXPECT_EQ(files->currentDirectoryName(), "C:");
        EXPECT_EQ(files->list("*.*", entries), kErrorDiskNotReady);
        EXPECT_EQ(files->freeBytes("", bytes), kErrorDiskNotReady);
        // These are a relative name, a name through the parent, a rooted name and a rooted name
        // with a drive. Every one must fail as not ready instead of resolving against "/" or the
        // surviving parent.
        for (const char* name : {"old.zem", "..\\old.zem", "\\tmp", "C:\\tmp"}) {
            EXPECT_EQ(files->lookUp(name), kErrorDiskNotReady) << name;
            EXPECT_EQ(files->readFile(name, 100, contents), kErrorDiskNotReady) << name;
        }
        EXPECT_EQ(files->replaceFile(newName, "x"), kErrorDiskNotReady);
        EXPECT_EQ(files->replaceFile("\\" + newName, "x"), kErrorDiskNotReady);
        EXPECT_FALSE(fs::exists(fs::path("/") / newName));
        // A relative directory of the PATH is below the lost directory: nothing is found there.
        {
            // "." and ".." are relative entries below the lost directory. So old.zem is not found,
            // even though outer is the removed directory's parent.
            const EnvironmentVariable path("PATH", ".:..");
            EXPECT_FALSE(files->findOnPath("old.zem"));
        }
        {
            // An absolute PATH entry does not depend on the lost directory and still finds the
            // file.
            const EnvironmentVariable path("PATH", outer.path().string());
            EXPECT_TRUE(files->findOnPath("old.zem"));
        }
        // Other drives go on working.
        EXPECT_EQ(files->replaceFile("A:" + newName, "on A"), kDosOk);
        EXPECT_EQ(files->readFile("A:" + newName, 100, contents), kDosOk);
        EXPECT_EQ(contents, "on A");
    }
    // After both devices have run, outer holds only old.zem: nothing was written beside it, and
    // the removed work directory stays gone.
    EXPECT_EQ(namesIn(outer.path()), std::vector<std::string>{"old.zem"});
}

// A listing gives upper-case 8.3 names with a directory flag. Host names that do not fit 8.3 are
// left out: a name that is too long, one with a leading dot, one with two dots, or one with a
// four-letter extension.
TEST_F(FileDeviceTest, ListsTheDosNamesThatMatchAPattern) {
    for (const char* name : {"diagnos.zem", "DIAGNOSC.ZEM", "notes.txt", "averylongname.zem",
                             ".hidden.zem", "two.dots.zem", "b.zemm"}) {
        writeHostFile(dir.path() / name, "x");
    }
    // A directory whose name matches is listed, with its flag set to true.
    fs::create_directory(dir.path() / "a.zem");
    std::vector<DosDirectoryEntry> entries;
    ASSERT_EQ(files.list("*.zem", entries), kDosOk);
    // The directory A sorts in among the files by name, not ahead of or after them.
    const std::vector<DosDirectoryEntry> expected = {
        {"A", "ZEM", true}, {"DIAGNOS", "ZEM", false}, {"DIAGNOSC", "ZEM", false}};
    EXPECT_EQ(entries, expected);

    ASSERT_EQ(files.list("D?AG*.*", entries), kDosOk);
    EXPECT_EQ(entries.size(), 2U);
    ASSERT_EQ(files.list("DIAGNOS?.ZEM", entries), kDosOk);  // '?' also matches nothing
    EXPECT_EQ(entries.size(), 2U);
    // The pattern matches whatever the case of the host name, so notes.txt answers *.TXT.
    ASSERT_EQ(files.list("*.TXT", entries), kDosOk);
    EXPECT_EQ(entries, (std::vector<DosDirectoryEntry>{{"NOTES", "TXT", false}}));
    ASSERT_EQ(files.list("*.zem", entries), kDosOk);

    // No match and an empty directory are empty listings.
    ASSERT_EQ(files.list("*.bak", entries), kDosOk);
    EXPECT_TRUE(entries.empty());
    TempDir empty;
    // A directory with no entries at all lists successfully as an empty result, not as an error.
    ASSERT_EQ(FileDevice(empty.path().string()).list("*.zem", entries), kDosOk);
    EXPECT_TRUE(entries.empty());

    // A missing directory in the pattern gives file not found. An unmapped drive gives not ready.
    EXPECT_EQ(files.list("nodir\\*.zem", entries), kErrorFileNotFound);
    EXPECT_EQ(files.list("Q:*.zem", entries), kErrorDiskNotReady);
}

TEST_F(FileDeviceTest, FreeSpaceOfTheDrive) {
    std::uint64_t bytes = 0;
    // An empty drive text means the current drive. The temporary directory's file system has some
    // space free.
    ASSERT_EQ(files.freeBytes("", bytes), kDosOk);
    EXPECT_GT(bytes, 0U);
    EXPECT_EQ(files.freeBytes("Q:", bytes), kErrorDiskNotReady);
}

// readFile stops at the limit: a 10000-byte file read with 5000 yields 5000 bytes, and with 20000
// yields all 10000. A directory given as a file name is refused with permission denied.
TEST_F(FileDeviceTest, ReadsWholeFilesUpToALimit) {
    writeHostFile(dir.path() / "big.zem", std::string(10000, 'x'));
    fs::create_directory(dir.path() / "dir.zem");
    std::string contents;
    ASSERT_EQ(files.readFile("BIG.ZEM", 5000, contents), kDosOk);
    EXPECT_EQ(contents.size(), 5000U);
    ASSERT_EQ(files.readFile("BIG.ZEM", 20000, contents), kDosOk);
    EXPECT_EQ(contents.size(), 10000U);
    EXPECT_EQ(files.readFile("DIR.ZEM", 100, contents), kErrorPermissionDenied);
}

// The save finds Diagnos.zem through the upper-case name and keeps its host spelling and its 0640
// mode.
TEST_F(FileDeviceTest, ASaveReplacesTheFileAndKeepsItsPermissions) {
    writeHostFile(dir.path() / "Diagnos.zem", "old contents");
    fs::permissions(dir.path() / "Diagnos.zem", fs::perms(0640));
    ASSERT_EQ(files.replaceFile("DIAGNOS.ZEM", "new contents"), kDosOk);
    EXPECT_EQ(readHostFile(dir.path() / "Diagnos.zem"), "new contents");
    EXPECT_EQ(fs::status(dir.path() / "Diagnos.zem").permissions(), fs::perms(0640));
    // Only one name remains: no temporary file and no second, lower-case copy of the file.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Diagnos.zem"});

    fs::create_directory(dir.path() / "taken.zem");
    // A directory standing in the file's place refuses the save.
    EXPECT_EQ(files.replaceFile("TAKEN.ZEM", "x"), kErrorPermissionDenied);
}

// room limits how many bytes the test disk takes, and fail makes one kind of call fail with a
// chosen error. Every case must leave the old contents and no extra name.
TEST_F(FileDeviceTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    using Fault = TestFileDevice::Fault;
    struct Case {
        const char* what;
        Fault fault;
        std::size_t room;  // what the disk takes before it is full
        int error;
    };
    // The first case leaves the fault at its default, so only room acts: a 1000-byte save meets
    // 500 bytes of room. The other cases give 1 MiB of room, so only the injected fault stops the
    // save.
    const Case cases[] = {
        {"full half way", {}, 500, kErrorDiskFull},
        {"full at once", {FileCall::kWrite, "", kErrorDiskFull}, 1U << 20, kErrorDiskFull},
        {"media error writing", {FileCall::kWrite, "", kErrorDiskMedia}, 1U << 20, kErrorDiskMedia},
        {"media error flushing",
         {FileCall::kFlush, "", kErrorDiskMedia},
         1U << 20,
         kErrorDiskMedia},
        {"full flushing", {FileCall::kFlush, "", kErrorDiskFull}, 1U << 20, kErrorDiskFull},
        {"media error naming", {FileCall::kRename, "", kErrorDiskMedia}, 1U << 20, kErrorDiskMedia},
        {"refused naming",
         {FileCall::kRename, "DIAGNOS.ZEM", kErrorPermissionDenied},
         1U << 20,
         kErrorPermissionDenied},
        {"not ready",
         {FileCall::kCreate, "diagnos.zem", kErrorDiskNotReady},
         1U << 20,
         kErrorDiskNotReady},
    };
    writeHostFile(dir.path() / "diagnos.zem", "old contents");
    // Every case runs twice: once with unnamed files allowed, and once forced onto named
    // temporaries by withoutUnnamedFiles.
    for (const bool unnamed : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (unnamed ? "" : ", named temporary"));
            TestFileDevice failing(dir.path().string());
            if (!unnamed) failing.withoutUnnamedFiles();
            failing.setRoom(c.room);
            // kAny marks a case with no fault to inject.
            if (c.fault.call != FileCall::kAny) failing.fail(c.fault);
            EXPECT_EQ(failing.replaceFile("DIAGNOS.ZEM", std::string(1000, 'n')), c.error);
            EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"diagnos.zem"});
        }
        // A new file that cannot be finished is not there at all.
        TestFileDevice full(dir.path().string());
        if (!unnamed) full.withoutUnnamedFiles();
        full.setRoom(500);
        EXPECT_EQ(full.replaceFile("NEW.ZEM", std::string(1000, 'n')), kErrorDiskFull);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"diagnos.zem"});
        // And one that can is saved whole, a replaced one with its permissions.
        fs::permissions(dir.path() / "diagnos.zem", fs::perms(0604));
        TestFileDevice good(dir.path().string());
        if (!unnamed) good.withoutUnnamedFiles();
        EXPECT_EQ(good.replaceFile("NEW.ZEM", "new"), kDosOk);
        EXPECT_EQ(good.replaceFile("DIAGNOS.ZEM", "replaced"), kDosOk);
        EXPECT_EQ(readHostFile(dir.path() / "new.zem"), "new");
        EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "replaced");
        EXPECT_EQ(fs::status(dir.path() / "diagnos.zem").permissions(), fs::perms(0604));
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"diagnos.zem", "new.zem"}));
        // Resets the directory so that the second pass of the outer loop starts from the same
        // state.
        fs::remove(dir.path() / "new.zem");
        writeHostFile(dir.path() / "diagnos.zem", "old contents");
    }
}

// A file that another process writes (a save, or a created file as a copy makes it) stops half
// way through its first write and tells the test so, then waits to be killed.
class StalledWrite {
public:
    enum class Kind { kSave, kCopy };
    // Forks a child that writes through a Stalling device. The parent blocks on the pipe until the
    // child reports that it is stuck, so the test sees the directory in the middle of a write. If
    // pipe fails, pid_ stays -1 and stalled() is false.
    StalledWrite(const std::string& directory, bool unnamedFiles, Kind kind) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        // The child closes the read end and writes 100000 bytes, either as a save or as a created
        // file.
        if (pid_ == 0) {
            ::close(fds[0]);
            Stalling files(directory, unnamedFiles, fds[1]);
            const std::string contents(100000, 'n');
            if (kind == Kind::kSave) {
                (void)files.replaceFile("DIAGNOS.ZEM", contents);
            } else {
                // The copy case creates the file and writes to it but never closes it, so the file
                // is never finished.
                std::unique_ptr<File> file;
                std::size_t count = 0;
                if (files.create("DIAGNOS.ZEM", file) == kDosOk) {
                    (void)file->write(
                        std::span(reinterpret_cast<const std::uint8_t*>(contents.data()),
                                  contents.size()),
                        count);
                }
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // The write end was closed first. If the child exits without signalling, read sees end of
        // file and returns 0, leaving stalled_ false instead of blocking forever.
        char byte = 0;
        stalled_ = pid_ > 0 && ::read(fds[0], &byte, 1) == 1;
        ::close(fds[0]);
    }
    // Killing in the destructor means no child outlives the test, even when an ASSERT returns
    // early.
    ~StalledWrite() { kill(); }
    StalledWrite(const StalledWrite&) = delete;
    StalledWrite& operator=(const StalledWrite&) = delete;

    [[nodiscard]] bool stalled() const { return stalled_; }
    // SIGKILL and then waitpid reap the child. Setting pid_ to -1 makes a second call do nothing.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    // Lets half of the first write land, then stops for good.
    class HalfThenStop : public CallWatcher {
    public:
        explicit HalfThenStop(int stalledFd) : stalledFd_(stalledFd) {}
        // Every call other than a write passes untouched. The first write has its byte count
        // halved, so half of it lands. The next write call signals the pipe and pauses until
        // SIGKILL arrives.
        int before(FileCall call, std::string_view, std::size_t& bytes) override {
            if (call != FileCall::kWrite) return 0;
            if (wrote_) {
                (void)::write(stalledFd_, "s", 1);
                for (;;) ::pause();
            }
            wrote_ = true;
            bytes /= 2;
            return 0;
        }
        void after(FileCall, std::string_view, std::size_t, std::size_t) override {}

    private:
        int stalledFd_;
        // Set after the first write, so that the second write is the one that stalls.
        bool wrote_ = false;
    };
    // A FileDevice built with the stalling watcher and with unnamed files on or off as the test
    // chooses.
    class Stalling : public FileDevice {
    public:
        Stalling(std::string directory, bool unnamedFiles, int stalledFd)
            : FileDevice(std::move(directory), std::make_shared<HalfThenStop>(stalledFd)) {
            setUnnamedFiles(unnamedFiles);
        }
    };

    pid_t pid_ = -1;
    bool stalled_ = false;
};

TEST_F(FileDeviceTest, AWriteKilledHalfwayLeavesTheOldFileAndNothingElse) {
    writeHostFile(dir.path() / "diagnos.zem", "old contents");
    const std::vector<std::string> oldOnly = {"diagnos.zem"};
    for (const auto kind : {StalledWrite::Kind::kSave, StalledWrite::Kind::kCopy}) {
        SCOPED_TRACE(kind == StalledWrite::Kind::kSave ? "save" : "copy");
        {
            // With unnamed files the half-written file is never seen at all.
            StalledWrite write(dir.path().string(), true, kind);
            // ASSERT so that a child that failed to stall does not let the directory checks run
            // against a finished or absent write.
            ASSERT_TRUE(write.stalled());
            // The directory is checked both while the writer is stopped and after it is killed.
            EXPECT_EQ(namesIn(dir.path()), oldOnly);
            write.kill();
            EXPECT_EQ(namesIn(dir.path()), oldOnly);
            EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
        }
        {
            // Without them it lies under a temporary name until the next new file, which leaves
            // it while its writer runs and removes it once that writer is dead.
            StalledWrite write(dir.path().string(), false, kind);
            ASSERT_TRUE(write.stalled());
            // A save by a separate device while the writer is alive leaves three names:
            // diagnos.zem, other.zem and the writer's temporary. So a temporary that belongs to a
            // live writer is not removed.
            ASSERT_EQ(files.replaceFile("OTHER.ZEM", "other"), kDosOk);
            EXPECT_EQ(namesIn(dir.path()).size(), 3U);
            write.kill();
            EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
            // Once the writer is dead, the next save removes its temporary, leaving two names.
            EXPECT_EQ(files.replaceFile("OTHER.ZEM", "other"), kDosOk);
            EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"diagnos.zem", "other.zem"}));
            // Removed so the next kind of write starts from the old file alone.
            fs::remove(dir.path() / "other.zem");
        }
    }
}

// A save removes leftover regular files named exactly ".zem-save-", then digits, then ".tmp". The
// second name in left has as many digits as the largest 64-bit unsigned value. Names with no
// digits, a letter among the digits, no leading dot or a suffix after .tmp are kept, and so is a
// directory with a matching name.
TEST_F(FileDeviceTest, ASaveRemovesOnlyTemporaryFilesOfItsOwnNaming) {
    const std::vector<std::string> left = {".zem-save-1234.tmp",
                                           ".zem-save-18446744073709551615.tmp"};
    const std::vector<std::string> kept = {".zem-save-.tmp", ".zem-save-12a.tmp", "zem-save-1.tmp",
                                           ".zem-save-1.tmpx", "notes.tmp"};
    for (const std::string& name : left) writeHostFile(dir.path() / name, "left");
    for (const std::string& name : kept) writeHostFile(dir.path() / name, "kept");
    fs::create_directory(dir.path() / ".zem-save-99.tmp");
    ASSERT_EQ(files.replaceFile("NEW.ZEM", "new"), kDosOk);
    // The expected names are the kept files, the matching directory and the new file, sorted to
    // match namesIn.
    std::vector<std::string> expected = kept;
    expected.emplace_back(".zem-save-99.tmp");
    expected.emplace_back("new.zem");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

// dosErrorFor folds host errno values into one internal error each, and dosCallErrorFor turns each
// error into a DOS call code. For example, ENOSPC, EDQUOT and EFBIG all become disk full, which
// outside a transfer is reported as access denied.
TEST(DosErrorTables, HostFailuresMapToOneNumberAndEachNumberToItsDosCode) {
    struct Case {
        int hostErrno;
        int error;
        int call;  // outside a transfer
    };
    for (const Case& c : {
             // An errno of zero is success at both levels.
             Case{0, kDosOk, kDosOk},
             Case{ENOENT, kErrorFileNotFound, kDosCallFileNotFound},
             Case{ENOTDIR, kErrorFileNotFound, kDosCallFileNotFound},
             Case{ENOSPC, kErrorDiskFull, kDosCallAccessDenied},
             Case{EDQUOT, kErrorDiskFull, kDosCallAccessDenied},
             Case{EFBIG, kErrorDiskFull, kDosCallAccessDenied},
             Case{ENAMETOOLONG, kErrorBadFileName, kDosCallPathNotFound},
             Case{EMFILE, kErrorTooManyFiles, kDosCallTooManyOpenFiles},
             Case{EACCES, kErrorPermissionDenied, kDosCallAccessDenied},
             Case{EROFS, kErrorPermissionDenied, kDosCallAccessDenied},
             Case{EEXIST, kErrorPermissionDenied, kDosCallAccessDenied},
             Case{ENOEXEC, kErrorPermissionDenied, kDosCallAccessDenied},
             Case{ENXIO, kErrorDiskNotReady, kDosCallDriveNotReady},
             Case{EIO, kErrorDiskMedia, kDosCallGeneralFailure},
         }) {
        EXPECT_EQ(dosErrorFor(c.hostErrno), c.error) << c.hostErrno;
        EXPECT_EQ(dosCallErrorFor(c.error), c.call) << c.hostErrno;
    }
    // A media error is a read or write fault within a transfer.
    EXPECT_EQ(dosCallErrorFor(kErrorDiskMedia, Transfer::kRead), kDosCallReadFault);
    EXPECT_EQ(dosCallErrorFor(kErrorDiskMedia, Transfer::kWrite), kDosCallWriteFault);
}

}  // namespace
}  // namespace zem::host
