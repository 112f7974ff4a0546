#pragma once

#include <string>
#include <string_view>

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Whatever is not valid UTF-8 becomes `kReplacementCharacter`.
std::u32string DecodeUtf8(std::string_view text);
/// The same into `characters`, whose room is kept.
void DecodeUtf8Into(std::string_view text, std::u32string& characters);
std::string EncodeUtf8(std::u32string_view characters);
