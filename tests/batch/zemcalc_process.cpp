// Runs the staged zemcalc in a child process; output is collected through files, so that no
// pipe can fill up while the test waits for the child.
#include "tests/batch/zemcalc_process.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/host_files.h"

namespace zem::test {
namespace {

// Never returns: a failed open, dup2 or chdir ends the child with 126 and a failed execv with 127.
// Both are normal exits, so runZemcalc reports them as the status and cannot tell them from
// zemcalc's own codes.
[[noreturn]] void runChild(const std::vector<std::string>& arguments, const ProcessOptions& options,
                           const std::string& outPath, const std::string& errPath) {
    const std::string program = std::string(ZEM_STAGE_DIR) + "/zemcalc";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const int in = ::open("/dev/null", O_RDONLY);
    int out = options.outputDescriptor;
    if (out < 0) {
        // A descriptor the test gives is used as it is. Otherwise standard output goes to
        // options.outputPath if one is set, or else to the capture file. O_TRUNC starts the file
        // empty.
        out = ::open(options.outputPath.empty() ? outPath.c_str() : options.outputPath.c_str(),
                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Every redirection and the change of directory must succeed before exec, so the program never
    // runs with the test's own standard streams.
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0 || ::chdir(options.workingDirectory.c_str()) != 0) {
        ::_exit(126);
    }
    ::unsetenv("TERM");
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

// The output files are read only after waitpid returns, so they hold everything the child wrote.
// status stays -1 when fork or waitpid fails or a signal ends the child.
ProcessRun runZemcalc(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    const TempDir captures;
    const std::string outPath = (captures.path() / "out").string();
    const std::string errPath = (captures.path() / "err").string();

    ProcessRun run;
    const pid_t child = ::fork();
    // Only the child takes this branch, and it never comes back from runChild.
    if (child == 0) runChild(arguments, options, outPath, errPath);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = readHostFile(outPath);
    run.err = readHostFile(errPath);
    return run;
}

}  // namespace zem::test
