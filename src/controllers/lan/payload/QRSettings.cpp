/*
 * Loads the key and the checksum parameters for the connection payload and turns them from text
 * into usable form. OnLoaded fills the byte key and the Crc32 that QRData takes through current().
 */
#include "controllers/lan/payload/QRSettings.h"

#include <charconv>

namespace {

constexpr std::size_t kKeyLength = 12;

// Empty text, a stray character, a "0x" prefix or a value beyond 32 bits gives no number.
std::optional<std::uint32_t> ParseHex(const std::string& digits)
{
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, value, 16);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

void QRSettings::Describe(Fields<QRSettings>& fields)
{
    fields.Add("key", &QRSettings::key);
    fields.Add("polynomial", &QRSettings::polynomial);
    fields.Add("seed", &QRSettings::seed);
}

std::shared_ptr<const QRSettings> QRSettings::current()
{
    return Content::Load<QRSettings>("settings/connection_payload");
}

void QRSettings::OnLoaded()
{
    const auto polynomialValue = ParseHex(polynomial), seedValue = ParseHex(seed);
    // Everything is checked before the derived members are set, so bad data leaves them untouched.
    if (key.size() != kKeyLength || !polynomialValue || !seedValue)
        throw DataError(
            fmt::format("{}: expected a key of {} characters, and 32-bit hexadecimal numbers as polynomial and seed",
                        DebugName(), kKeyLength));
    keyBytes.assign(key.begin(), key.end());
    s_crc = Crc32(*polynomialValue, *seedValue);
}
