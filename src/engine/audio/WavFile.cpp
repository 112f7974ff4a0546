/*
 * Finds the format and the sample range of a WAV file once, then reads that range in stretches.
 * `dataRead` counts the bytes already passed, and seeking and reading both move it.
 */
#include "engine/audio/WavFile.h"

#include "engine/data/DataNode.h"

#include <bit>

namespace {

constexpr int kPcm = 1;

std::uint32_t ReadNumber(std::istream& in, int size)
{
    std::array<unsigned char, 4> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Lowest byte first: 0x44, 0xAC, 0, 0 make 44100. Bytes beyond `size` stay 0.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::string ReadTag(std::istream& in)
{
    std::string tag(4, ' ');
    in.read(tag.data(), 4);
    return tag;
}

}  // namespace

WavFile::WavFile(const std::filesystem::path& file) : in(file, std::ios::binary)
{
    const bool isRiff = ReadTag(in) == "RIFF";
    in.ignore(4);
    for (const bool isWave = isRiff && ReadTag(in) == "WAVE"; isWave && in;) {
        const std::string tag = ReadTag(in);
        const std::streamoff size = ReadNumber(in, 4);
        const std::streamoff start = in.tellg();
        if (tag == "fmt ") {
            encoding = static_cast<int>(ReadNumber(in, 2));
            channelCount = static_cast<int>(ReadNumber(in, 2));
            sampleRate = static_cast<int>(ReadNumber(in, 4));
            bytesPerSecond = ReadNumber(in, 4);
            in.ignore(2);
            bitsPerSample = static_cast<int>(ReadNumber(in, 2));
        } else if (tag == "data" && in && size > 0 && bytesPerSecond > 0 &&
                   static_cast<std::uintmax_t>(start + size) <= std::filesystem::file_size(file)) {
            dataStart = start;
            dataSize = size;
            return;
        }
        // Chunks start at even offsets, so one of 5 bytes takes up 6. Going from `start` also
        // passes over any format fields left unread.
        in.seekg(start + size + size % 2);
    }
    throw DataError(file.string() + ": expected a complete WAV file");
}

bool WavFile::isPlain() const
{
    // Samples are copied from the file as they lie, so the machine must store numbers lowest byte
    // first too.
    return encoding == kPcm && bitsPerSample == 16 && (channelCount == 1 || channelCount == 2) && sampleRate > 0 &&
           std::endian::native == std::endian::little;
}

void WavFile::Seek(double seconds)
{
    dataRead = std::clamp<std::streamoff>(BytesIn(seconds), 0, dataSize);
    // After a read that fell short, `seekg` would do nothing without this.
    in.clear();
    in.seekg(dataStart + dataRead);
}

void WavFile::ReadInto(double seconds, std::vector<std::int16_t>& samples)
{
    const std::streamoff wanted = std::min(BytesIn(seconds), dataSize - dataRead);
    samples.resize(static_cast<std::size_t>(wanted / 2));
    in.read(reinterpret_cast<char*>(samples.data()), 2 * std::ssize(samples));
    dataRead += in.gcount();
    // Keeps only whole frames: 10 bytes of stereo hold 5 samples, of which 4 stay.
    samples.resize(static_cast<std::size_t>(in.gcount() / 2 / channelCount * channelCount));
}

std::streamoff WavFile::BytesIn(double seconds) const
{
    // Rounding down to a frame before multiplying keeps left and right in step.
    return static_cast<std::streamoff>(seconds * sampleRate) * channelCount * 2;
}
