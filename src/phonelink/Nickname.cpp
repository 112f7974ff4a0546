/*
 * Rebuilds a name that a phone sent, one code point at a time, leaving out what must not be shown,
 * and falls back to a fixed name when nothing is left.
 */
#include "phonelink/Nickname.h"

#include <boost/locale/utf.hpp>

#include <iterator>

namespace phonelink {
namespace {

namespace utf = boost::locale::utf;
using Utf8 = utf::utf_traits<char>;

constexpr int kMaxCharacters = 16;
constexpr const char* kAnonymous = "Player";

bool IsControl(utf::code_point character)
{
    const auto within = [character](utf::code_point first, utf::code_point last) {
        return character >= first && character <= last;
    };
    // Line separators and direction overrides count too: they would rearrange the text around the name.
    return character < 0x20 || within(0x7F, 0x9F) || within(0x2028, 0x202E) || within(0x2066, 0x2069);
}

}  // namespace

std::string CleanNickname(std::string_view name)
{
    std::string clean;
    int characters = 0;
    // Decoding moves `next` forward, so a skipped character cannot stall the loop. Only kept
    // characters count towards the limit, which is in code points: 16 of them can take 64 bytes.
    for (auto next = name.begin(); next != name.end() && characters < kMaxCharacters;) {
        const utf::code_point character = Utf8::decode(next, name.end());
        const bool isLeadingSpace = character == ' ' && clean.empty();
        // Malformed or cut-off sequences decode to values that fail the validity test. Spaces are
        // dropped only at the front: "  Al B" gives "Al B".
        if (!utf::is_valid_codepoint(character) || IsControl(character) || isLeadingSpace)
            continue;
        Utf8::encode(character, std::back_inserter(clean));
        ++characters;
    }
    return clean.empty() ? kAnonymous : clean;
}

}  // namespace phonelink
