/*
 * Builds the settings from the process environment, throwing when the port is unusable or only
 * half of the TLS pair is given. Unset and empty variables count the same. The address is passed
 * on as text, and the server parses it when it starts to listen.
 */
#include "phonelink/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace phonelink {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// "pt_BR.UTF-8" gives "pt-BR".
std::string HostLanguage()
{
    // The first variable that is not empty wins, so LC_ALL overrides the others.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        // The encoding and modifier go first, so that "C.UTF-8" is recognised as "C" and gives
        // "en".
        std::string tag(locale, std::strcspn(locale, ".@"));
        std::ranges::replace(tag, '_', '-');
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

std::uint16_t ParsePort(const std::string& text)
{
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // Parsing stops at the first character that is no digit, so "80a" is caught by `stop`, and
    // "70000" by the range error.
    if (error != std::errc() || stop != end)
        throw std::runtime_error("ZUPLETS_PORT must be a number from 0 to 65535, not \"" + text + "\"");
    return port;
}

}  // namespace

Settings Settings::FromEnvironment()
{
    Settings settings;
    settings.language = HostLanguage();
    settings.address = Variable("ZUPLETS_ADDRESS");
    if (const std::string port = Variable("ZUPLETS_PORT"); !port.empty())
        settings.port = ParsePort(port);
    settings.certificateFile = Variable("ZUPLETS_TLS_CERT");
    settings.keyFile = Variable("ZUPLETS_TLS_KEY");
    if (settings.certificateFile.empty() != settings.keyFile.empty())
        throw std::runtime_error("HTTPS needs both ZUPLETS_TLS_CERT and ZUPLETS_TLS_KEY");
    return settings;
}

}  // namespace phonelink
