#pragma once

#include <string>
#include <string_view>

/// The cipher of the save: Base64 of a salt, an IV and the text in Rijndael-256 CBC, under a key derived from a pass
/// phrase. It keeps casual eyes off the file, and detects no tampering.
namespace Vantor::Criptography::StringCipher {

inline constexpr int Keysize = 256;  // bits
inline constexpr int DerivationIterations = 1000;

std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
/// Throws a `std::runtime_error` when the lengths or the padding are wrong, as a wrong pass phrase nearly always makes
/// them.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

}  // namespace Vantor::Criptography::StringCipher

namespace StringCipher = Vantor::Criptography::StringCipher;
