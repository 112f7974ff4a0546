#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include <cstring>
#include <fstream>

namespace {

std::uint32_t ReadWord(std::istream& in)
{
    std::array<unsigned char, 4> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::string ReadTag(std::istream& in)
{
    std::string tag(4, ' ');
    in.read(tag.data(), 4);
    return tag;
}

/// Walks the chunks up to the samples, without reading those.
float ReadLength(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const bool isRiff = ReadTag(in) == "RIFF";
    ReadWord(in);
    std::uint32_t bytesPerSecond = 0;
    for (bool isWave = isRiff && ReadTag(in) == "WAVE"; isWave && in;) {
        const std::string tag = ReadTag(in);
        const std::streamoff size = ReadWord(in);
        const std::streamoff start = in.tellg();
        if (tag == "fmt ") {
            in.ignore(8);
            bytesPerSecond = ReadWord(in);
        } else if (tag == "data" && in && size > 0 && bytesPerSecond > 0 &&
                   static_cast<std::uintmax_t>(start + size) <= std::filesystem::file_size(file)) {
            return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
        }
        in.seekg(start + size + size % 2);
    }
    throw DataError(file.string() + ": expected a complete WAV file");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path)
{
    const auto file = Content::Find(path + ".wav");
    if (!file)
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->file = *file;
    clip->seconds = ReadLength(*file);
    return clip;
}

SoundSamples AudioClip::Decode() const
{
    SDL_AudioSpec format;
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &loaded, &size))
        throw DataError(file.string() + ": " + SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> bytes(loaded, &SDL_FreeWAV);

    const Uint8 channels = std::min<Uint8>(format.channels, 2);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                          format.freq) < 0)
        throw DataError(file.string() + ": " + SDL_GetError());

    SoundSamples samples{std::vector<std::int16_t>(std::size_t{size} * conversion.len_mult / 2 + 1), channels,
                         format.freq};
    conversion.buf = reinterpret_cast<Uint8*>(samples.values.data());
    conversion.len = static_cast<int>(size);
    std::memcpy(conversion.buf, bytes.get(), size);
    SDL_ConvertAudio(&conversion);
    samples.values.resize(static_cast<std::size_t>(conversion.len_cvt) / 2);
    return samples;
}
