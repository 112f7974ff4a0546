#pragma once

#include "support/TestWorld.h"

#include <sys/types.h>

/// The real `zuplets` program, started with the given settings and nothing else in its environment.
class HostProcess {
public:
    using Environment = std::map<std::string, std::string>;

    explicit HostProcess(const Environment& environment, std::vector<std::string> arguments = {});
    HostProcess(const HostProcess&) = delete;
    /// Kills it if it is still running.
    ~HostProcess();

    /// Until the text has come on standard output or standard error. False when the program ends or hangs first.
    [[nodiscard]] bool Await(std::string_view text);
    void Signal(int signal) const;
    /// Waits for the end. A death by a signal gives minus its number.
    int ExitStatus();
    /// Like the end of a pipeline that has gone away.
    void StopListening();

    const std::string& output() const { return streams[0].text; }
    const std::string& log() const { return streams[1].text; }

private:
    struct Stream {
        int descriptor = -1;
        std::string text;
    };

    /// False once both streams have ended, or the program has had all the time that it gets.
    bool ReadMore();

    pid_t id = 0;
    std::array<Stream, 2> streams;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + 5min;
};
