/*
 * Writes the connection record to bytes and reads it back. Going out, the fields are laid down in
 * a fixed order, followed by a checksum, then scrambled with the shared key and turned into text
 * behind the magic. Coming in, the same steps run backwards, and a record is accepted only if its
 * version and checksum hold. Serialize and Deserialize must therefore keep the same field order
 * and widths.
 */
#include "controllers/lan/payload/QRData.h"

#include "controllers/lan/payload/Ascii85.h"
#include "controllers/lan/payload/QRSettings.h"

namespace {

// A text's length is written seven bits to a byte, the lowest first.
constexpr int kLengthBits = 7;
constexpr std::uint8_t kLengthMask = 0x7F, kLengthGoesOn = 0x80;

// Lowest byte first, whatever the byte order of the machine; Reader::Read relies on it.
template <class Number>
void Write(std::vector<std::uint8_t>& stream, Number number)
{
    for (std::size_t i = 0; i < sizeof number; ++i)
        stream.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

void WriteText(std::vector<std::uint8_t>& stream, const std::string& text)
{
    std::size_t length = text.size();
    // A length of 200 is written as 0xC8 0x01: the low seven bits with the continuation bit, then
    // the remaining 1.
    for (; length > kLengthMask; length >>= kLengthBits)
        stream.push_back(static_cast<std::uint8_t>(length | kLengthGoesOn));
    stream.push_back(static_cast<std::uint8_t>(length));
    stream.insert(stream.end(), text.begin(), text.end());
}

// Walks once through bytes that it does not own, so they must outlive it. Every read goes through
// Take, which checks the bounds.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : input(bytes) {}

    std::span<const std::uint8_t> consumed() const { return input.first(position); }

    template <class Number>
    Number Read()
    {
        // Holds four bytes, so Number may not be wider than that.
        std::uint32_t number = 0;
        const auto bytes = Take(sizeof(Number));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            number |= std::uint32_t{bytes[i]} << (8 * i);
        return static_cast<Number>(number);
    }

    std::string ReadText()
    {
        const auto bytes = Take(ReadLength());
        return {bytes.begin(), bytes.end()};
    }

private:
    std::uint64_t ReadLength()
    {
        std::uint64_t length = 0;
        // Allows five bytes, with shifts from 0 to 28. A fifth byte that still announces another
        // is refused.
        for (int shift = 0; shift < 32; shift += kLengthBits) {
            const std::uint64_t byte = Read<std::uint8_t>();
            length |= (byte & kLengthMask) << shift;
            if (!(byte & kLengthGoesOn))
                return length;
        }
        throw std::runtime_error("Bad length");
    }

    std::span<const std::uint8_t> Take(std::uint64_t size)
    {
        // Compares with what is left instead of adding to the position, so a huge length from the
        // input cannot overflow.
        if (size > input.size() - position)
            throw std::runtime_error("Bad length");
        return input.subspan(std::exchange(position, position + size), size);
    }

    std::span<const std::uint8_t> input;
    std::size_t position = 0;
};

/// The number that puts the digest's bytes on the wire in their order.
std::uint32_t CheckValueOf(std::span<const std::uint8_t> bytes)
{
    // For a checksum of 0x11223344 the digest is 11 22 33 44. Read lowest byte first it gives
    // 0x44332211, which Write turns into 11 22 33 44 again.
    const Crc32::Digest digest = QRSettings::current()->crc().ComputeHash(bytes);
    return Reader(digest).Read<std::uint32_t>();
}

}  // namespace

QRData QRData::FromQRString(std::string_view text)
{
    if (!text.starts_with(k_QRMagic))
        throw std::runtime_error("Bad magic");
    QRData record;
    record.Deserialize(Ascii85::Decode(text.substr(k_QRMagic.size())));
    return record;
}

// Applying the same key twice restores the data, so one function serves both directions. The key
// must not be empty, because its size is the divisor.
void QRData::SimpleXOR(std::span<std::uint8_t> data, std::span<const std::uint8_t> key)
{
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] ^= key[i % key.size()];
}

void QRData::Serialize(std::vector<std::uint8_t>& stream)
{
    const std::size_t start = stream.size();
    Write(stream, version);
    Write(stream, protoVersion);
    Write(stream, flags);
    WriteText(stream, SSID);
    WriteText(stream, passphrase);
    Write(stream, ip);
    Write(stream, subnetCIDR);
    // Covers this record alone, without bytes that were in the stream before, and has to be taken
    // before the scrambling.
    crc = CheckValueOf(std::span(stream).subspan(start));
    Write(stream, crc);
    // The key is counted from the start of the stream. Deserialize expects the record there as
    // well, so hand in an empty stream if it is to be read back.
    SimpleXOR(stream, QRSettings::current()->EncodingKey());
}

void QRData::Deserialize(std::vector<std::uint8_t> stream)
{
    SimpleXOR(stream, QRSettings::current()->EncodingKey());
    Reader reader(stream);
    QRData record;
    record.version = reader.Read<std::uint8_t>();
    // Older versions pass. A newer one is refused before any field that it might lay out
    // differently is read.
    if (record.version > k_QRVersion)
        throw std::runtime_error("Bad Version");
    record.protoVersion = reader.Read<std::uint16_t>();
    record.flags = reader.Read<std::uint8_t>();
    record.SSID = reader.ReadText();
    record.passphrase = reader.ReadText();
    record.ip = reader.Read<std::uint32_t>();
    record.subnetCIDR = reader.Read<std::uint8_t>();
    // Must precede the read of the stored checksum, which would otherwise count among the consumed
    // bytes.
    record.crc = CheckValueOf(reader.consumed());
    if (reader.Read<std::uint32_t>() != record.crc)
        throw std::runtime_error("Bad CRC");
    *this = std::move(record);
}

std::string QRData::ToQRString()
{
    std::vector<std::uint8_t> stream;
    Serialize(stream);
    return std::string(k_QRMagic) + Ascii85::Encode(stream);
}
