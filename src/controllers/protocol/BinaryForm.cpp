/*
 * Turns messages into bytes and back. The writer and the reader have matching Field overloads, so
 * a message that names its fields in one order is read as it was written; the bytes carry neither
 * names nor types. A frame is a two-byte payload size, the message id and the payload. Integers
 * are packed to take less room when small, while counts, floats and enumerators have a fixed
 * width, lowest byte first.
 */
#include "controllers/protocol/BinaryForm.h"

#include <bit>
#include <cmath>

namespace {

// A packed integer's first byte is the value itself up to 240, and above that says how the value goes on.
constexpr std::uint64_t kOneByteMax = 240;
// Eight marks, 241 to 248, with one more byte each: 240 + 8 * 256 - 1.
constexpr std::uint64_t kTwoByteMax = 2287;
// Two full bytes after the mark reach 65536 values further: 2287 + 65536.
constexpr std::uint64_t kThreeByteMax = 67823;
constexpr std::uint64_t kFirstTwoByteMark = 241;
constexpr std::uint64_t kThreeByteMark = 249;
constexpr std::uint64_t kTailMark = 247;  // plus the number of bytes that follow, 3 to 8

constexpr int kCountSize = 2;
constexpr std::size_t kMaxTextBytes = 32767;

}  // namespace

void MessageWriter::WriteMessage(const MessageBase& message)
{
    // The size goes ahead of the payload, so the payload is built in a writer of its own. The size
    // leaves out the four bytes of header.
    MessageWriter payload;
    message.Serialize(payload);
    WriteCount("payload", payload.output.size());
    WriteLittleEndian(static_cast<std::uint16_t>(message.messageId()), sizeof(MsgTypes));
    output.insert(output.end(), payload.output.begin(), payload.output.end());
}

void MessageWriter::WritePacked(std::uint64_t value)
{
    const auto put = [this](std::uint64_t byte) { WriteLittleEndian(byte, 1); };
    if (value <= kOneByteMax) {
        put(value);
    } else if (value <= kTwoByteMax) {
        // For 1000, the rest is 760, which is 2 * 256 + 248, so the bytes are 243 and 248.
        put(kFirstTwoByteMark + (value - kOneByteMax) / 256);
        put((value - kOneByteMax) % 256);
    } else if (value <= kThreeByteMax) {
        put(kThreeByteMark);
        // The high byte comes first here, unlike in the longer form. 5000 leaves 2712 and becomes
        // 249, 10, 152.
        put((value - kTwoByteMax - 1) / 256);
        put((value - kTwoByteMax - 1) % 256);
    } else {
        // Rounds the bits up to whole bytes. 100000 needs 17 bits, so 3 bytes: the mark 250, then
        // 160, 134, 1.
        const int size = static_cast<int>(std::bit_width(value) + 7) / 8;
        put(kTailMark + size);
        WriteLittleEndian(value, size);
    }
}

void MessageWriter::Field(const char*, bool& value)
{
    output.push_back(value ? 1 : 0);
}

void MessageWriter::Field(const char*, std::int16_t& value)
{
    // A negative number is widened with its sign, so -1 becomes 0xFFFFFFFF and takes five bytes.
    // The reader's cast cuts it back to -1.
    WritePacked(static_cast<std::uint32_t>(value));
}

void MessageWriter::Field(const char*, int& value)
{
    WritePacked(static_cast<std::uint32_t>(value));
}

void MessageWriter::Field(const char*, std::int64_t& value)
{
    WritePacked(static_cast<std::uint64_t>(value));
}

void MessageWriter::Field(const char*, float& value)
{
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), sizeof value);
}

void MessageWriter::Field(const char* name, Color& value)
{
    for (float channel : {value.r, value.g, value.b, value.a})
        Field(name, channel);
}

void MessageWriter::Field(const char* name, std::string& value)
{
    // The limit counts bytes, not characters.
    WriteCount(name, value.size(), kMaxTextBytes);
    output.insert(output.end(), value.begin(), value.end());
}

void MessageWriter::Field(const char* name, std::vector<int>& value)
{
    WriteCount(name, value.size());
    for (int element : value)
        Field(name, element);
}

void MessageWriter::Field(const char* name, std::vector<std::uint8_t>& value)
{
    WriteCount(name, value.size());
    output.insert(output.end(), value.begin(), value.end());
}

void MessageWriter::EnumeratorNumber(const char*, int& number)
{
    // Four bytes whatever the number; enumerators are not packed.
    WriteLittleEndian(static_cast<std::uint32_t>(number), sizeof(std::uint32_t));
}

void MessageWriter::WriteLittleEndian(std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        output.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void MessageWriter::WriteCount(const char* name, std::size_t count, std::size_t limit)
{
    if (count > limit)
        Reject(name, "is too long");
    WriteLittleEndian(count, kCountSize);
}

MessageFrame MessageReader::ReadFrame()
{
    // The size must be read before the id, and both before the payload is taken. What follows the
    // frame stays in the input for the next call.
    const std::size_t size = ReadLittleEndian(kCountSize);
    const auto id = static_cast<MsgTypes>(static_cast<std::int16_t>(ReadLittleEndian(sizeof(MsgTypes))));
    return {id, Take(size)};
}

std::uint64_t MessageReader::ReadPacked()
{
    const std::uint64_t mark = Take(1)[0];
    if (mark <= kOneByteMax)
        return mark;
    // Undoes the two-byte form: 243 and 248 give 240 + 2 * 256 + 248 = 1000.
    if (mark < kThreeByteMark)
        return kOneByteMax + (mark - kFirstTwoByteMark) * 256 + Take(1)[0];
    if (mark == kThreeByteMark) {
        const auto tail = Take(2);
        return kTwoByteMax + 1 + tail[0] * 256u + tail[1];
    }
    // Marks 250 to 255 leave 3 to 8, the number of bytes to read.
    return ReadLittleEndian(mark - kTailMark);
}

void MessageReader::Field(const char*, bool& value)
{
    // Any byte other than 1 reads as false.
    value = Take(1)[0] == 1;
}

void MessageReader::Field(const char*, std::int16_t& value)
{
    value = static_cast<std::int16_t>(ReadPacked());
}

void MessageReader::Field(const char*, int& value)
{
    value = static_cast<int>(ReadPacked());
}

void MessageReader::Field(const char*, std::int64_t& value)
{
    value = static_cast<std::int64_t>(ReadPacked());
}

void MessageReader::Field(const char* name, float& value)
{
    const auto number = std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(sizeof value)));
    // Infinities and NaN are refused on reading; the writer does not check for them.
    if (!std::isfinite(number))
        Reject(name, "is not finite");
    value = number;
}

void MessageReader::Field(const char* name, Color& value)
{
    for (float* channel : {&value.r, &value.g, &value.b, &value.a})
        Field(name, *channel);
}

void MessageReader::Field(const char*, std::string& value)
{
    const auto bytes = Take(ReadLittleEndian(kCountSize));
    value.assign(bytes.begin(), bytes.end());
}

void MessageReader::Field(const char* name, std::vector<int>& value)
{
    value.clear();
    // The list grows as elements are read, with no room set aside for the announced count. Each
    // element takes at least one byte, so a count larger than the message ends in the exception of
    // Take.
    for (std::uint64_t left = ReadLittleEndian(kCountSize); left > 0; --left)
        Field(name, value.emplace_back());
}

void MessageReader::Field(const char*, std::vector<std::uint8_t>& value)
{
    const auto bytes = Take(ReadLittleEndian(kCountSize));
    value.assign(bytes.begin(), bytes.end());
}

void MessageReader::EnumeratorNumber(const char*, int& number)
{
    number = static_cast<int>(ReadLittleEndian(sizeof(std::uint32_t)));
}

// Every read goes through here, which makes this the one bounds check. The result is a view of the
// input, not a copy, so it is valid only as long as the underlying buffer.
std::span<const std::uint8_t> MessageReader::Take(std::size_t size)
{
    if (size > input.size())
        throw MalformedMessage("the message ends too early");
    const auto taken = input.first(size);
    input = input.subspan(size);
    return taken;
}

std::uint64_t MessageReader::ReadLittleEndian(std::size_t size)
{
    std::uint64_t value = 0;
    int shift = 0;
    // Each byte is widened to 64 bits first, because shifts go up to 56 for an eight-byte number.
    for (const std::uint64_t byte : Take(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}
