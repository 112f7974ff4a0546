#pragma once

#include "phonelink/Settings.h"

#include <filesystem>
#include <string_view>

/// What the person at the host can choose, all of it through the environment.
struct HostSettings {
    /// Throws a `std::runtime_error` that says which value is no use.
    static HostSettings FromEnvironment();
    static std::string_view Help();

    std::filesystem::path dataFolder;
    bool windowed = false;
    bool headless = false;
    phonelink::Settings link;
};
