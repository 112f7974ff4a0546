/*
 * Finds a WAV file and notes its length on opening, and leaves the samples until Decode turns them
 * into 16-bit ones through SDL.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavFile.h"

#include <SDL_audio.h>

#include <cstring>

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path)
{
    const auto file = Content::Find(path + ".wav");
    if (!file)
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->file = *file;
    clip->seconds = static_cast<float>(WavFile(*file).length());
    return clip;
}

SoundSamples AudioClip::Decode() const
{
    SDL_AudioSpec format;
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &loaded, &size))
        throw DataError(file.string() + ": " + SDL_GetError());
    // Owns SDL's memory from here on, so the throw below does not leak it.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> bytes(loaded, &SDL_FreeWAV);

    // More than two channels are mixed down to two; the rate stays.
    const Uint8 channels = std::min<Uint8>(format.channels, 2);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                          format.freq) < 0)
        throw DataError(file.string() + ": " + SDL_GetError());

    // SDL converts in place, so the buffer needs room for the largest intermediate size. The extra
    // sample covers an odd byte count: 5 bytes need 3 samples, not 2.
    SoundSamples samples{std::vector<std::int16_t>(std::size_t{size} * conversion.len_mult / 2 + 1), channels,
                         format.freq};
    conversion.buf = reinterpret_cast<Uint8*>(samples.values.data());
    conversion.len = static_cast<int>(size);
    std::memcpy(conversion.buf, bytes.get(), size);
    SDL_ConvertAudio(&conversion);
    samples.values.resize(static_cast<std::size_t>(conversion.len_cvt) / 2);
    return samples;
}
