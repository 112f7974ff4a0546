#pragma once

#include "engine/data/Json.h"

#include <filesystem>
#include <string>

namespace phonelink {

/// The persistent data: one JSON file with an object of keys for each user. A crash or a full disk leaves the last
/// good version in place, and a file that cannot be read is moved aside for someone to rescue.
class Storage {
public:
    explicit Storage(std::filesystem::path file) : file(std::move(file)) {}

    /// An empty object when nothing has been stored or the file cannot be read.
    Json Load();
    /// Logs a failure.
    [[nodiscard]] bool Store(const std::string& uid, const std::string& key, const Json& value);

private:
    /// Throws when an unreadable file is still in the way.
    Json ReadOrSetAside();

    std::filesystem::path file;
};

}  // namespace phonelink
