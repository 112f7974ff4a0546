/*
 * Converts between UTF-8 and code points. Decoding never fails: malformed input turns into
 * replacement characters, and each step takes at least one byte, so it ends on any input.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace {

// Indexed by the number of bytes. The decoder uses it to reject sequences longer than needed, the
// encoder to find the shortest length.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    // The shift leaves the lead byte's payload bits. For C3 A9 the length is 2 and the mask 0x1F,
    // giving 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong is left in place, so a valid character after a broken one
        // is still read.
        if (text.empty() || !IsContinuation(text.front()))
            return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= kSmallestOfLength[length] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : kReplacementCharacter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    DecodeUtf8Into(text, characters);
    return characters;
}

void DecodeUtf8Into(std::string_view text, std::u32string& characters)
{
    characters.clear();
    while (!text.empty())
        characters += TakeCharacter(text);
}

std::string EncodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (length > 1 && character < kSmallestOfLength[length])
            --length;
        // The cast keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the
        // marker 0xE0.
        const int marker = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(marker | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}
