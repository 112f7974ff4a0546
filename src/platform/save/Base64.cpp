/*
 * Converts between bytes and padded Base64 text with OpenSSL's block functions; Decode skips white
 * space and throws on malformed text.
 */
#include "platform/save/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Base64 {
namespace {

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Encode(std::string_view bytes)
{
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The zero
    // that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    // OpenSSL takes "=" for a zero wherever it stands, and leaves the padding's bytes in.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    const bool isWellPadded = digits.size() % 4 == 0 && padding <= 2 && digits.ends_with(std::string(padding, '='));
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isWellPadded ||
        EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        throw std::runtime_error("the text is not Base64");
    // For "QQ==" the padding is 2, so the 3 decoded bytes shrink to the single byte "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Base64
