/*
 * Starts the host program as a child process and talks to it through signals, limits and a pipe
 * that carries its output. The constructor forks, then reads until the join address is printed,
 * and throws if that does not come. ReadOutput gathers text into one growing string, on which both
 * the start and CountPrinted rely. The pid doubles as the sign of life: it is 0 once Kill has
 * reaped the child.
 */
#include "party/HostProcess.h"

#include "engine/data/ContentRoots.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

HostProcess::HostProcess(const std::filesystem::path& dataFolder)
{
    const std::string program = BuildFolder() / "zuplets";
    const std::string folderSetting = "ZUPLETS_DATA_DIR=" + dataFolder.string();
    // This becomes the child's whole environment; nothing is inherited from the shell that runs
    // the tests.
    const char* settings[] = {folderSetting.c_str(), "ZUPLETS_HEADLESS=1", "ZUPLETS_PORT=0",
                              "ZUPLETS_ADDRESS=127.0.0.1", nullptr};
    int ends[2];
    // Both ends close at exec, but the copies that dup2 makes on stdout and stderr stay open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "starting the host");
    if (pid == 0) {
        // Ends the host if the thread that started it dies first, so none is left running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An ignored signal stays ignored across exec, so a write beyond the limit fails instead
        // of ending the host.
        std::signal(SIGXFSZ, SIG_IGN);  // a full disk sends no signal
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execle(program.c_str(), program.c_str(), nullptr, settings);
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open here, the pipe would not report that the host had ended.
    close(ends[1]);
    outputPipe = ends[0];
    fcntl(outputPipe, F_SETFL, O_NONBLOCK);

    constexpr std::string_view kLead = "Join at ";
    constexpr int kPatienceMilliseconds = 60'000;
    // Until the lead is there, the inner find gives npos, and a search from npos finds nothing, so
    // a newline in earlier output does not end the wait.
    while (ReadOutput().find('\n', output.find(kLead)) == std::string::npos) {
        pollfd waiting{outputPipe, POLLIN};
        // The minute counts anew for each wait. A host that ends early hangs up without POLLIN,
        // which fails at once.
        if (poll(&waiting, 1, kPatienceMilliseconds) <= 0 || !(waiting.revents & POLLIN)) {
            Kill();
            throw std::runtime_error("The host did not start:\n" + output);
        }
    }
    const std::size_t start = output.find(kLead) + kLead.size();
    url = output.substr(start, output.find('\n', start) - start);
}

HostProcess::~HostProcess()
{
    Kill();
    close(outputPipe);
}

bool HostProcess::Kill()
{
    if (pid <= 0)
        return false;
    kill(pid, SIGKILL);
    int status = 0;
    // Clearing the pid makes a second call, such as the destructor's, return false. A host that
    // had already ended still waits to be reaped, and its status shows that other end.
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void HostProcess::LimitFileSize(rlim_t bytes) const
{
    // Only the soft limit is lowered, so a later call can raise it again.
    const rlimit limit{bytes, RLIM_INFINITY};
    if (prlimit(pid, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "limiting the host's files");
}

const std::string& HostProcess::ReadOutput()
{
    char bytes[4096];
    // The pipe does not block: the loop stops when it is empty as well as when it is closed.
    for (ssize_t count; (count = read(outputPipe, bytes, sizeof bytes)) > 0;)
        output.append(bytes, static_cast<std::size_t>(count));
    return output;
}

int HostProcess::CountPrinted(std::string_view text)
{
    int count = 0;
    // Steps on by one character, so overlapping matches count: "aa" is found three times in
    // "aaaa".
    for (std::size_t at = ReadOutput().find(text); at != std::string::npos; at = output.find(text, at + 1))
        ++count;
    return count;
}
