// The file device: DOS names on the host without regard to case, drive letters, the errors
// DOS callers see, listings by wildcard, and saves that never lose the old file.
#include "console/host/dos_files.h"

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
#include <sstream>
#include <string>

namespace zem::host {
namespace {

namespace fs = std::filesystem;

// A fresh directory for one test, removed afterwards.
class TempDir {
public:
    // mkdtemp replaces the XXXXXX in the pattern's own buffer, which is why a writable copy is
    // passed.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "zemdos-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Removes the directory and everything the test left in it.
    ~TempDir() { fs::remove_all(path_); }
    // Copying is deleted so the directory is removed only once.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }
    [[nodiscard]] std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

// Sets an environment variable for one test and puts back what was there.
class EnvVar {
public:
    // Remembers whether the variable was set, and to what, before overwriting it.
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // Puts back the old value, or removes the variable if it did not exist before.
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
    // Points at the caller's name. Every use here passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

// Creates missing parent directories first. Writes in binary so the contents land byte for byte.
void writeHostFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::string readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Everything in a directory, so that a test sees a left-behind temporary file.
std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class DosFilesTest : public ::testing::Test {
protected:
    TempDir dir;
    // Members are built in declaration order, so the temporary directory exists before the device
    // is given its path.
    DosFiles files{dir.str()};
};

TEST_F(DosFilesTest, NamesAreFoundWithoutRegardToCase) {
    writeHostFile(dir.path() / "diagnos.zem", "lower");
    writeHostFile(dir.path() / "Jobs" / "SMITH.Zem", "mixed");
    struct Case {
        const char* dosName;
        bool mayBeNew;
        fs::path expected;
    };
    // Existing names are matched in any case, and "C:" with no backslash is the device's
    // directory. A new name is only lower-cased when no file of that name exists: the last case
    // finds the existing diagnos.zem.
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
        ASSERT_EQ(files.hostPath(c.dosName, c.mayBeNew, path), kDosOk) << c.dosName;
        // The host path may still hold "." or ".." parts, so it is normalised before comparing.
        EXPECT_EQ(fs::path(path).lexically_normal(), c.expected) << c.dosName;
    }
    EXPECT_EQ(files.lookUp("dIaGnOs.ZeM"), kDosOk);
    EXPECT_EQ(files.lookUp("JOBS"), kDosOk);  // a directory counts
    EXPECT_EQ(files.lookUpIn(dir.str(), "jobs\\smith.zem"), kDosOk);
    // "C:\" starts at the host's root, not the device's directory, so smith.zem is not found
    // there.
    EXPECT_EQ(files.lookUpIn(dir.str(), "C:\\smith.zem"), kDosFileNotFound);
}

TEST_F(DosFilesTest, NamesGiveTheErrorsDosGave) {
    writeHostFile(dir.path() / "plain.zem", "x");
    TempDir driveA;
    // Drive A is mapped to a real directory and B to one that does not exist. Q is left unset.
    // Both B and Q must read as not ready.
    const EnvVar mapped("ZEM_DRIVE_A", driveA.str());
    const EnvVar gone("ZEM_DRIVE_B", (driveA.path() / "no-such-dir").string());
    ::unsetenv("ZEM_DRIVE_Q");
    struct Case {
        const char* dosName;
        int error;
    };
    // The bad names break the short-name form: a name of more than eight or an extension of more
    // than three characters, a second point, a blank, a wildcard, an empty part, a second colon, a
    // digit as drive, or a control byte.
    const Case cases[] = {
        {"missing.zem", kDosFileNotFound},
        {"nodir\\x.zem", kDosFileNotFound},
        {"plain.zem\\x.zem", kDosFileNotFound},
        {"A:..\\x.zem", kDosFileNotFound},  // never above a drive's root
        {"", kDosBadFileName},
        {"a*b.zem", kDosBadFileName},
        {"a?.zem", kDosBadFileName},
        {"a b.zem", kDosBadFileName},
        {"a.b.zem", kDosBadFileName},
        {"ninechars.zem", kDosBadFileName},
        {"name.zemx", kDosBadFileName},
        {"a\\\\b.zem", kDosBadFileName},
        {"jobs\\", kDosBadFileName},
        {"a:b:c.zem", kDosBadFileName},
        {"1:x.zem", kDosBadFileName},
        {"\x01.zem", kDosBadFileName},
        {"Q:x.zem", kDosDiskNotReady},
        {"B:x.zem", kDosDiskNotReady},
    };
    // Looking up and reading must report the same error for each name.
    for (const Case& c : cases) {
        EXPECT_EQ(files.lookUp(c.dosName), c.error) << c.dosName;
        std::string contents;
        EXPECT_EQ(files.readFile(c.dosName, 100, contents), c.error) << c.dosName;
    }
    EXPECT_EQ(files.replaceFile("Q:x.zem", "x"), kDosDiskNotReady);
    EXPECT_EQ(files.replaceFile("a*b.zem", "x"), kDosBadFileName);
    EXPECT_EQ(files.replaceFile("nodir\\x.zem", "x"), kDosFileNotFound);
}

TEST_F(DosFilesTest, OtherDrivesAreTheDirectoriesNamedForThem) {
    TempDir driveA;
    const EnvVar mapped("ZEM_DRIVE_A", driveA.str());
    writeHostFile(driveA.path() / "JOBS" / "smith.zem", "on A");
    std::string contents;
    EXPECT_EQ(files.readFile("a:\\jobs\\SMITH.ZEM", 100, contents), kDosOk);
    EXPECT_EQ(contents, "on A");
    // "A:" with no backslash starts at drive A's root.
    EXPECT_EQ(files.readFile("A:JOBS\\SMITH.ZEM", 100, contents), kDosOk);
    ASSERT_EQ(files.replaceFile("A:NEW.ZEM", "new"), kDosOk);
    EXPECT_EQ(readHostFile(driveA.path() / "new.zem"), "new");

    // C: is the host's root.
    std::string path;
    // C: stands for the host's root.
    EXPECT_EQ(files.hostPath("C:\\", false, path), kDosOk);
    EXPECT_EQ(path, "/");
}

TEST(DosFilesNamesTest, CurrentDirectoryIsNamedAsDosPrintsIt) {
    EXPECT_EQ(DosFiles("/").currentDirectoryName(), "C:\\");
    TempDir dir;
    fs::create_directories(dir.path() / "Zem" / "jobs");
    // The expected name is built from the host path, with slashes turned into backslashes and
    // letters upper-cased.
    std::string expected = "C:" + (dir.path() / "ZEM" / "JOBS").string();
    std::replace(expected.begin(), expected.end(), '/', '\\');
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(DosFiles((dir.path() / "Zem" / "jobs").string()).currentDirectoryName(), expected);
}

// Runs the test in a directory of its own, and goes back to where it was afterwards.
class InDirectory {
public:
    // Changes the process's working directory and restores it on exit, so later tests run where
    // they started.
    explicit InDirectory(const fs::path& directory) : previous_(fs::current_path()) {
        fs::current_path(directory);
    }
    ~InDirectory() { fs::current_path(previous_); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    fs::path previous_;
};

// The working directory removed under a running program: drive C: is not ready, and nothing is
// looked for, read or written anywhere else in its place (such as the host's root).
TEST(DosFilesGoneTest, ARemovedCurrentDirectoryIsADriveThatIsNotReady) {
    TempDir outer;
    TempDir driveA;
    const EnvVar mapped("ZEM_DRIVE_A", driveA.str());
    writeHostFile(outer.path() / "old.zem", "beside");
    const fs::path work = outer.path() / "work";
    fs::create_directory(work);
    const InDirectory inWork(work);
    // Removes the directory the process is now standing in.
    fs::remove(work);

    // One device follows the process's working directory. The other was given the removed path;
    // both must act the same.
    DosFiles processDirectory;
    DosFiles givenDirectory(work.string());
    // The process id modulo 100000 has at most five digits. "zg" plus those fits an
    // eight-character name: pid 1234567 gives "zg34567.zem".
    const std::string newName = "zg" + std::to_string(::getpid() % 100000) + ".zem";
    for (DosFiles* files : {&processDirectory, &givenDirectory}) {
        std::string contents;
        std::vector<DosDirectoryEntry> entries;
        std::uint64_t bytes = 0;
        EXPECT_EQ(files->currentDirectoryName(), "C:");
        EXPECT_EQ(files->list("*.*", entries), kDosDiskNotReady);
        EXPECT_EQ(files->freeBytes("", bytes), kDosDiskNotReady);
        // Relative, parent, rooted and drive-qualified names must all report not ready, rather
        // than resolving somewhere else.
        for (const char* name : {"old.zem", "..\\old.zem", "\\tmp", "C:\\tmp"}) {
            EXPECT_EQ(files->lookUp(name), kDosDiskNotReady) << name;
            EXPECT_EQ(files->readFile(name, 100, contents), kDosDiskNotReady) << name;
        }
        EXPECT_EQ(files->replaceFile(newName, "x"), kDosDiskNotReady);
        EXPECT_EQ(files->replaceFile("\\" + newName, "x"), kDosDiskNotReady);
        EXPECT_FALSE(fs::exists(fs::path("/") / newName));
        // A relative directory of the PATH is below the lost directory: nothing is found there.
        EXPECT_EQ(files->lookUpIn(".", "old.zem"), kDosFileNotFound);
        EXPECT_EQ(files->lookUpIn("..", "old.zem"), kDosFileNotFound);
        EXPECT_EQ(files->lookUpIn(outer.str(), "old.zem"), kDosOk);
        // Other drives go on working.
        EXPECT_EQ(files->replaceFile("A:" + newName, "on A"), kDosOk);
        EXPECT_EQ(files->readFile("A:" + newName, 100, contents), kDosOk);
        EXPECT_EQ(contents, "on A");
    }
    // Nothing was written beside the removed directory either.
    EXPECT_EQ(namesIn(outer.path()), std::vector<std::string>{"old.zem"});
}

TEST_F(DosFilesTest, ListsTheDosNamesThatMatchAPattern) {
    // Long names, names with a leading or second point, and a four-letter extension are not short
    // names and must not be listed.
    for (const char* name : {"diagnos.zem", "DIAGNOSC.ZEM", "notes.txt", "averylongname.zem",
                             ".hidden.zem", "two.dots.zem", "b.zemm"}) {
        writeHostFile(dir.path() / name, "x");
    }
    fs::create_directory(dir.path() / "a.zem");
    std::vector<DosDirectoryEntry> entries;
    ASSERT_EQ(files.list("*.zem", entries), kDosOk);
    // Names come back upper-cased and split into name and extension, in this order. The third
    // value is true only for the directory a.zem.
    const std::vector<DosDirectoryEntry> expected = {
        {"A", "ZEM", true}, {"DIAGNOS", "ZEM", false}, {"DIAGNOSC", "ZEM", false}};
    EXPECT_EQ(entries, expected);

    // D?AG*.* takes both DIAGNOS files, but not the directory A.
    ASSERT_EQ(files.list("D?AG*.*", entries), kDosOk);
    EXPECT_EQ(entries.size(), 2U);
    ASSERT_EQ(files.list("DIAGNOS?.ZEM", entries), kDosOk);  // '?' also matches nothing
    EXPECT_EQ(entries.size(), 2U);
    ASSERT_EQ(files.list("*.TXT", entries), kDosOk);
    EXPECT_EQ(entries, (std::vector<DosDirectoryEntry>{{"NOTES", "TXT", false}}));
    ASSERT_EQ(files.list("*.zem", entries), kDosOk);

    // No match and an empty directory are empty listings.
    ASSERT_EQ(files.list("*.bak", entries), kDosOk);
    EXPECT_TRUE(entries.empty());
    TempDir empty;
    ASSERT_EQ(DosFiles(empty.str()).list("*.zem", entries), kDosOk);
    EXPECT_TRUE(entries.empty());

    // A missing directory in the pattern is an error, unlike a pattern that matches nothing.
    EXPECT_EQ(files.list("nodir\\*.zem", entries), kDosFileNotFound);
    EXPECT_EQ(files.list("Q:*.zem", entries), kDosDiskNotReady);
}

TEST_F(DosFilesTest, FreeSpaceOfTheDrive) {
    std::uint64_t bytes = 0;
    // An empty drive means the current one.
    ASSERT_EQ(files.freeBytes("", bytes), kDosOk);
    EXPECT_GT(bytes, 0U);
    EXPECT_EQ(files.freeBytes("Q:", bytes), kDosDiskNotReady);
}

TEST_F(DosFilesTest, ReadsWholeFilesUpToALimit) {
    writeHostFile(dir.path() / "big.zem", std::string(10000, 'x'));
    fs::create_directory(dir.path() / "dir.zem");
    std::string contents;
    // A file longer than the limit is cut at the limit. A shorter one is read whole.
    ASSERT_EQ(files.readFile("BIG.ZEM", 5000, contents), kDosOk);
    EXPECT_EQ(contents.size(), 5000U);
    ASSERT_EQ(files.readFile("BIG.ZEM", 20000, contents), kDosOk);
    EXPECT_EQ(contents.size(), 10000U);
    // A directory under a file name cannot be read and reports permission denied.
    EXPECT_EQ(files.readFile("DIR.ZEM", 100, contents), kDosPermissionDenied);
}

TEST_F(DosFilesTest, ASaveReplacesTheFileAndKeepsItsPermissions) {
    // The old file's mixed-case name and its 0640 mode must both survive the save, with no
    // leftover file beside it.
    writeHostFile(dir.path() / "Diagnos.zem", "old contents");
    fs::permissions(dir.path() / "Diagnos.zem", fs::perms(0640));
    ASSERT_EQ(files.replaceFile("DIAGNOS.ZEM", "new contents"), kDosOk);
    EXPECT_EQ(readHostFile(dir.path() / "Diagnos.zem"), "new contents");
    EXPECT_EQ(fs::status(dir.path() / "Diagnos.zem").permissions(), fs::perms(0640));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Diagnos.zem"});

    fs::create_directory(dir.path() / "taken.zem");
    // A directory under the name cannot be replaced.
    EXPECT_EQ(files.replaceFile("TAKEN.ZEM", "x"), kDosPermissionDenied);
}

// A device whose disk fails at one step of a save; without unnamed files it saves through a
// file under a temporary name, as on a file system that has none.
class FailingFiles : public DosFiles {
public:
    // The one step of a save that fails. kNone lets every step pass.
    enum class Step { kNone, kWrite, kSync, kRename };
    FailingFiles(std::string directory, Step step, int error, bool unnamedFiles = true)
        : DosFiles(std::move(directory)), step_(step), error_(error), unnamed_(unnamedFiles) {}

protected:
    // Refusing with EOPNOTSUPP makes the save fall back to a file under a temporary name.
    int openUnnamed(const char* directory) override {
        if (unnamed_) return DosFiles::openUnnamed(directory);
        errno = EOPNOTSUPP;
        return -1;
    }
    // Half of the first write succeeds, so the save must carry on after a short write. Only then
    // does it meet the error.
    ssize_t writeSome(int fd, const void* data, std::size_t size) override {
        if (step_ != Step::kWrite) return DosFiles::writeSome(fd, data, size);
        // Half of the first write lands, then the disk gives out.
        if (!wrote_) {
            wrote_ = true;
            return DosFiles::writeSome(fd, data, size / 2);
        }
        errno = error_;
        return -1;
    }
    int syncFile(int fd) override {
        if (step_ != Step::kSync) return DosFiles::syncFile(fd);
        errno = error_;
        return -1;
    }
    int renameFile(const char* from, const char* to) override {
        if (step_ != Step::kRename) return DosFiles::renameFile(from, to);
        errno = error_;
        return -1;
    }

private:
    Step step_;
    int error_;
    bool unnamed_;
    bool wrote_ = false;
};

TEST_F(DosFilesTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    using Step = FailingFiles::Step;
    struct Case {
        Step step;
        int hostError;
        int dosError;
    };
    // Each host error at each step must become its DOS error, for both the unnamed and the
    // temporary-file path.
    const Case cases[] = {
        {Step::kWrite, ENOSPC, kDosDiskFull},         {Step::kWrite, EIO, kDosMediaError},
        {Step::kWrite, EDQUOT, kDosDiskFull},         {Step::kSync, EIO, kDosMediaError},
        {Step::kSync, ENOSPC, kDosDiskFull},          {Step::kRename, EIO, kDosMediaError},
        {Step::kRename, EROFS, kDosPermissionDenied},
    };
    // Written once. A failed save must leave it as it is, so the next case starts from the same
    // file.
    writeHostFile(dir.path() / "diagnos.zem", "old contents");
    for (const bool unnamed : {true, false}) {
        for (const Case& c : cases) {
            FailingFiles failing(dir.str(), c.step, c.hostError, unnamed);
            EXPECT_EQ(failing.replaceFile("DIAGNOS.ZEM", std::string(1000, 'n')), c.dosError);
            EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"diagnos.zem"});
        }
        // A new file that cannot be finished is not there at all.
        FailingFiles full(dir.str(), Step::kWrite, ENOSPC, unnamed);
        EXPECT_EQ(full.replaceFile("NEW.ZEM", std::string(1000, 'n')), kDosDiskFull);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"diagnos.zem"});
        // And one that can is saved whole, a replaced one with its permissions.
        fs::permissions(dir.path() / "diagnos.zem", fs::perms(0604));
        FailingFiles good(dir.str(), Step::kNone, 0, unnamed);
        EXPECT_EQ(good.replaceFile("NEW.ZEM", "new"), kDosOk);
        EXPECT_EQ(good.replaceFile("DIAGNOS.ZEM", "replaced"), kDosOk);
        EXPECT_EQ(readHostFile(dir.path() / "new.zem"), "new");
        EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "replaced");
        EXPECT_EQ(fs::status(dir.path() / "diagnos.zem").permissions(), fs::perms(0604));
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"diagnos.zem", "new.zem"}));
        // Restores the one-file directory for the second pass, without unnamed files.
        fs::remove(dir.path() / "new.zem");
        writeHostFile(dir.path() / "diagnos.zem", "old contents");
    }
}

// A save in another process that stops halfway through writing its file and tells the test
// so, then waits to be killed.
class StalledSave {
public:
    // The child saves through Stalling and sends one byte when half the file is written. The
    // parent blocks on the pipe until that byte arrives.
    StalledSave(const std::string& directory, bool unnamedFiles) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        // Only the child runs this branch. _exit leaves without running the exit handlers or
        // flushing the buffers copied from the parent.
        if (pid_ == 0) {
            ::close(fds[0]);
            Stalling files(directory, unnamedFiles, fds[1]);
            (void)files.replaceFile("DIAGNOS.ZEM", std::string(100000, 'n'));
            ::_exit(0);
        }
        ::close(fds[1]);
        char byte = 0;
        // A failed fork, or a child that ends without stalling, leaves stalled_ false.
        stalled_ = pid_ > 0 && ::read(fds[0], &byte, 1) == 1;
        ::close(fds[0]);
    }
    ~StalledSave() { kill(); }
    StalledSave(const StalledSave&) = delete;
    StalledSave& operator=(const StalledSave&) = delete;

    [[nodiscard]] bool stalled() const { return stalled_; }
    // Kills and reaps the child. pid_ is reset so that the destructor does nothing after an
    // explicit kill.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    class Stalling : public FailingFiles {
    public:
        Stalling(std::string directory, bool unnamedFiles, int stalledFd)
            : FailingFiles(std::move(directory), Step::kNone, 0, unnamedFiles),
              stalledFd_(stalledFd) {}

    protected:
        // Writes half the data, reports the stall, then waits forever, keeping the save stopped
        // mid-file until the process is killed.
        ssize_t writeSome(int fd, const void* data, std::size_t size) override {
            const ssize_t done = FailingFiles::writeSome(fd, data, size / 2);
            (void)::write(stalledFd_, "s", 1);
            for (;;) ::pause();
            return done;
        }

    private:
        int stalledFd_;
    };

    pid_t pid_ = -1;
    bool stalled_ = false;
};

TEST_F(DosFilesTest, ASaveKilledHalfwayLeavesTheOldFileAndNothingElse) {
    writeHostFile(dir.path() / "diagnos.zem", "old contents");
    const std::vector<std::string> oldOnly = {"diagnos.zem"};
    {
        // With unnamed files the half-written file is never seen at all.
        StalledSave save(dir.str(), true);
        ASSERT_TRUE(save.stalled());
        EXPECT_EQ(namesIn(dir.path()), oldOnly);
        save.kill();
        EXPECT_EQ(namesIn(dir.path()), oldOnly);
        EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
    }
    {
        // Without them it lies under a temporary name until the next save, which leaves it
        // while its save runs and removes it once that save is dead.
        StalledSave save(dir.str(), false);
        ASSERT_TRUE(save.stalled());
        // This save must leave the stalled save's temporary file alone while that process lives,
        // so three names are seen: the old file, other.zem and the temporary.
        ASSERT_EQ(files.replaceFile("OTHER.ZEM", "other"), kDosOk);
        EXPECT_EQ(namesIn(dir.path()).size(), 3U);
        save.kill();
        EXPECT_EQ(readHostFile(dir.path() / "diagnos.zem"), "old contents");
        // The next save, made after the stalled process has died, is the one that removes its
        // leftover.
        EXPECT_EQ(files.replaceFile("OTHER.ZEM", "other"), kDosOk);
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"diagnos.zem", "other.zem"}));
    }
}

TEST_F(DosFilesTest, ASaveRemovesOnlyTemporaryFilesOfItsOwnNaming) {
    // Names of the exact form ".zem-save-<digits>.tmp" are removed, up to the largest 64-bit
    // value. Any other name, and a directory of that form, is kept.
    const std::vector<std::string> left = {".zem-save-1234.tmp",
                                           ".zem-save-18446744073709551615.tmp"};
    const std::vector<std::string> kept = {".zem-save-.tmp", ".zem-save-12a.tmp", "zem-save-1.tmp",
                                           ".zem-save-1.tmpx", "notes.tmp"};
    for (const std::string& name : left) writeHostFile(dir.path() / name, "left");
    for (const std::string& name : kept) writeHostFile(dir.path() / name, "kept");
    fs::create_directory(dir.path() / ".zem-save-99.tmp");
    ASSERT_EQ(files.replaceFile("NEW.ZEM", "new"), kDosOk);
    std::vector<std::string> expected = kept;
    expected.emplace_back(".zem-save-99.tmp");
    expected.emplace_back("new.zem");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

// Host error numbers map to the DOS errors used throughout these tests.
TEST(DosErrorForTest, HostFailuresMapToDosNumbers) {
    EXPECT_EQ(dosErrorFor(ENOENT), kDosFileNotFound);
    EXPECT_EQ(dosErrorFor(ENOSPC), kDosDiskFull);
    EXPECT_EQ(dosErrorFor(ENAMETOOLONG), kDosBadFileName);
    EXPECT_EQ(dosErrorFor(EACCES), kDosPermissionDenied);
    EXPECT_EQ(dosErrorFor(ENXIO), kDosDiskNotReady);
    EXPECT_EQ(dosErrorFor(EIO), kDosMediaError);
}

}  // namespace
}  // namespace zem::host
