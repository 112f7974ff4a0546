#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

/// The real host, without a window, in a process of its own.
class HostProcess {
public:
    /// Returns once it has printed where to join.
    explicit HostProcess(const std::filesystem::path& dataFolder);
    HostProcess(const HostProcess&) = delete;
    ~HostProcess();

    /// With SIGKILL. False when it had ended by itself.
    bool Kill();
    /// A write beyond this size stops short and fails, as on a full disk.
    void LimitFileSize(rlim_t bytes) const;

    const std::string& joinUrl() const { return url; }
    /// Everything that it has printed so far.
    const std::string& ReadOutput();
    int CountPrinted(std::string_view text);

private:
    pid_t pid = 0;
    int outputPipe = -1;
    std::string output;
    std::string url;
};
