#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Bytes as text for a QR code: base 85 with the digits '%' to 'y', and 'z' for four zero bytes. It has no marks around
/// it.
namespace Ascii85 {

/// A newline follows each this many characters.
inline constexpr std::size_t LineLength = 75;

std::string Encode(std::span<const std::uint8_t> bytes);
/// Throws a `std::runtime_error` for a text that is not in this encoding.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace Ascii85
