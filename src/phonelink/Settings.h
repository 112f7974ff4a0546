#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace phonelink {

/// Where and how the link listens for phones.
struct Settings {
    /// Reads the locale, ZUPLETS_ADDRESS, ZUPLETS_PORT, ZUPLETS_TLS_CERT and ZUPLETS_TLS_KEY.
    /// Throws on a value that is no use.
    static Settings FromEnvironment();

    bool secure() const { return !certificateFile.empty(); }

    std::string address;        // empty: all interfaces
    std::uint16_t port = 7420;  // 0: any free port
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::string language = "en";
};

}  // namespace phonelink
