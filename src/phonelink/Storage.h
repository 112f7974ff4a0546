#pragma once

#include "engine/data/Json.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace phonelink {

/// The persistent data: one JSON file with an object of keys for each user. A crash or a full disk leaves the last
/// good version in place, and a file that cannot be read is moved aside for someone to rescue.
///
/// Making a write durable takes the disk milliseconds, so it goes on on a thread of its own, one at a time: a later
/// store or a load first waits for it, and so does the end of the storage, so that a quit keeps what was stored.
class Storage {
public:
    explicit Storage(std::filesystem::path file) : file(std::move(file)) {}
    ~Storage();

    /// An empty object when nothing has been stored or the file cannot be read.
    Json Load();
    /// Logs a failure: at once when the file in the way cannot be set aside, and once the write is over when the write
    /// fails, which `TakeLanded` then leaves out.
    void Store(const std::string& uid, const std::string& key, const Json& value);

    /// The users whose writes have reached the disk since the last call, in the order of their stores. With `wait`,
    /// it waits for the write under way.
    std::vector<std::string> TakeLanded(bool wait);

private:
    struct Write {
        std::string uid;
        std::future<void> done;
    };

    /// Throws when an unreadable file is still in the way.
    Json ReadOrSetAside();
    void FinishWrite();

    std::filesystem::path file;
    std::optional<Write> pending;
    std::vector<std::string> landed;
};

}  // namespace phonelink
