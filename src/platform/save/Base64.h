#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, with "=" padding.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Passes over white space. Throws a `std::runtime_error` for anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
