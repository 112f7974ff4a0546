/*
 * Starts a child program with its standard output and standard error on two pipes, and gathers
 * what it writes into one text for each. Await and ExitStatus drain the pipes through ReadMore, so
 * the texts grow only while one of them runs. An id of 0 means that there is no child left to
 * signal or reap, and a descriptor of -1 marks a closed stream.
 */
#include "host/HostProcess.h"

#include "engine/data/ContentRoots.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The pointers lead into the given strings, which must outlive the spawn call.
std::vector<char*> NullTerminated(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

HostProcess::HostProcess(const Environment& environment, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), BuildFolder() / "zuplets");
    std::vector<std::string> variables;
    for (const auto& [name, value] : environment)
        variables.push_back(name + '=' + value);

    int output[2], log[2];
    // The flag closes these ends in the child, where only the copies that dup2 makes stay open.
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(log, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    streams = {Stream{output[0]}, Stream{log[0]}};

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, log[1], STDERR_FILENO);
    const int error = posix_spawn(&id, arguments[0].c_str(), &redirections, nullptr, NullTerminated(arguments).data(),
                                  NullTerminated(variables).data());
    posix_spawn_file_actions_destroy(&redirections);
    // While the parent held a write end too, its reads would never see the end of the stream.
    close(output[1]);
    close(log[1]);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + arguments[0]);
}

HostProcess::~HostProcess()
{
    Signal(SIGKILL);
    if (id != 0)
        waitpid(id, nullptr, 0);
    StopListening();
}

bool HostProcess::Await(std::string_view text)
{
    while (output().find(text) == text.npos && log().find(text) == text.npos)
        if (!ReadMore())
            return false;
    return true;
}

void HostProcess::Signal(int signal) const
{
    if (id != 0)
        kill(id, signal);
}

int HostProcess::ExitStatus()
{
    while (ReadMore()) {
    }
    int status = 0;
    // The streams can end before the child does, so this polls instead of blocking, and kills it
    // past the deadline.
    while (waitpid(id, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            Signal(SIGKILL);
        std::this_thread::sleep_for(10ms);
    }
    id = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void HostProcess::StopListening()
{
    for (Stream& stream : streams)
        if (stream.descriptor >= 0)
            close(std::exchange(stream.descriptor, -1));
}

bool HostProcess::ReadMore()
{
    pollfd waits[] = {{streams[0].descriptor, POLLIN}, {streams[1].descriptor, POLLIN}};
    if ((waits[0].fd < 0 && waits[1].fd < 0) || std::chrono::steady_clock::now() > deadline)
        return false;
    // poll passes over a descriptor of -1, and its limit of one second brings the callers back to
    // the deadline check.
    poll(waits, std::size(waits), 1000);
    for (std::size_t i = 0; i < streams.size(); ++i) {
        if (waits[i].revents == 0)
            continue;
        char block[4096];
        if (const ssize_t count = read(waits[i].fd, block, sizeof block); count > 0)
            streams[i].text.append(block, static_cast<std::size_t>(count));
        else
            close(std::exchange(streams[i].descriptor, -1));
    }
    return true;
}
