#include "phonelink/Settings.h"

#include "phonelink/HostInfo.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace phonelink {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::uint16_t ParsePort(const std::string& text)
{
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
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
