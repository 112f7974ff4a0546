#pragma once

#include <cstdint>
#include <string_view>

/// The CRC-32 of a text as a signed number. Saves hold these, so it must never change.
constexpr std::int32_t NameHash(std::string_view text)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char letter : text) {
        crc ^= static_cast<unsigned char>(letter);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1u ? 0xEDB88320u : 0u);
    }
    return static_cast<std::int32_t>(~crc);
}
