/*
 * Turns bytes into base 85 text and back, four bytes to five digits with the most significant
 * first. Encode cuts its input into groups and breaks the lines; Decode gathers digits into a
 * 32-bit tuple and empties it at every fifth. A last group of n bytes takes n + 1 digits, so the
 * length needs no field of its own.
 */
#include "controllers/lan/payload/Ascii85.h"

namespace {

constexpr char _asciiOffset = '%';
constexpr char kLastDigit = 'y';
constexpr char kZeroGroup = 'z';
// The explicit length is needed because the first character is a null, which would otherwise end
// the view at once.
constexpr std::string_view kSkipped("\0\b\t\n\f\r", 6);
constexpr std::size_t kGroupBytes = 4;
constexpr std::array<std::uint32_t, 5> pow85 = {85 * 85 * 85 * 85, 85 * 85 * 85, 85 * 85, 85, 1};

std::string EncodeGroup(std::span<const std::uint8_t> group)
{
    std::uint32_t tuple = 0;
    for (std::size_t i = 0; i < group.size(); ++i)
        tuple |= std::uint32_t{group[i]} << (24 - 8 * i);
    // Only a full group may be shortened, since 'z' decodes to four bytes. A single zero byte
    // becomes "%%" instead.
    if (tuple == 0 && group.size() == kGroupBytes)
        return {kZeroGroup};

    std::string digits;
    // One digit more than there are bytes is enough to restore them. The single byte 0x01 gives
    // the tuple 16777216, whose first two digits are 0 and 27, hence "%@".
    for (std::size_t i = 0; i <= group.size(); ++i)
        digits += static_cast<char>(_asciiOffset + tuple / pow85[i] % 85);
    return digits;
}

void AppendHighBytes(std::vector<std::uint8_t>& bytes, std::uint32_t tuple, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(tuple >> (24 - 8 * i)));
}

}  // namespace

std::string Ascii85::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    std::size_t written = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        for (const char digit : EncodeGroup(bytes.subspan(start, std::min(kGroupBytes, bytes.size() - start)))) {
            text += digit;
            // Counts digits and not newlines, so a text of exactly 75 digits also ends in a
            // newline.
            if (++written % LineLength == 0)
                text += '\n';
        }
    }
    return text;
}

std::vector<std::uint8_t> Ascii85::Decode(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t tuple = 0;
    std::size_t digits = 0;
    for (const char character : text) {
        if (kSkipped.find(character) != std::string_view::npos)
            continue;
        // Has to come before the range check, as 'z' lies just past the last digit. It stands for
        // a whole group and so may not interrupt one.
        if (character == kZeroGroup) {
            if (digits != 0)
                throw std::runtime_error("The character 'z' is invalid inside an ASCII85 block.");
            AppendHighBytes(bytes, 0, kGroupBytes);
            continue;
        }
        if (character < _asciiOffset || character > kLastDigit)
            throw std::runtime_error(
                fmt::format("Bad character '{}' found. ASCII85-V only allows characters '%' to 'y'.", character));
        tuple += static_cast<std::uint32_t>(character - _asciiOffset) * pow85[digits];
        if (++digits == pow85.size()) {
            AppendHighBytes(bytes, std::exchange(tuple, 0), kGroupBytes);
            digits = 0;
        }
    }

    // One digit holds less than a byte, so Encode never ends on one.
    if (digits == 1)
        throw std::runtime_error("The last block of ASCII85 data cannot be a single byte.");
    // Rounding up makes good the digits that were left out.
    if (digits > 1)
        AppendHighBytes(bytes, tuple + pow85[digits - 1], digits - 1);
    return bytes;
}
