#include "scores/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace scores {
namespace {

constexpr double kReverbTime = 1.4;  // seconds to fall by 60 dB
constexpr size_t kLoudnessWindow = kSampleRate / 10;
constexpr double kLoudness = 0.17;  // RMS of the loudest window at volume 1
constexpr float kPeakLimit = 0.8f;
constexpr float kSilence = 0.0005f;

size_t SampleCount(double seconds)
{
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

void Lengthen(Channels& channels, size_t size)
{
    for (Samples& channel : channels)
        channel.resize(std::max(channel.size(), size));
}

float PanGain(float pan, size_t channel, size_t channelCount)
{
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return channelCount == 1 ? 1.0f : channel == 0 ? std::cos(angle) : std::sin(angle);
}

void AddTrack(Channels& channels, const Track& track, double loopLength)
{
    // A song uses few different notes many times over.
    std::map<std::pair<std::vector<float>, size_t>, Samples> played;
    for (const Note& note : track.notes) {
        Samples& tone = played[{note.glide, SampleCount(note.length)}];
        if (tone.empty())
            tone = Synthesize(track.instrument, note, loopLength);

        const size_t start = SampleCount(note.start);
        Lengthen(channels, start + tone.size());
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            const float gain = note.gain * PanGain(track.pan, channel, channels.size());
            float* out = channels[channel].data() + start;
            for (size_t i = 0; i < tone.size(); ++i)
                out[i] += gain * tone[i];
        }
    }
}

void AddEchoes(Samples& wet, const Samples& dry, size_t delay)
{
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / SampleCount(kReverbTime)));
    Samples line(delay);
    float dulled = 0.0f;
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        wet[i] += line[at];
        // The tiny offset keeps a dying echo out of the processor's slow denormal range.
        dulled += 0.55f * (line[at] - dulled) + 1e-15f;
        line[at] = dry[i] + feedback * dulled;
    }
}

void Diffuse(Samples& samples, size_t delay)
{
    Samples line(delay);
    for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float delayed = line[at];
        line[at] = samples[i] + 0.6f * delayed;
        samples[i] = delayed - 0.6f * line[at];
    }
}

/// A small room: parallel echoes, smeared by all-pass filters. `skew` tells the two ears apart.
void AddReverb(Samples& samples, float amount, size_t skew)
{
    samples.resize(samples.size() + SampleCount(kReverbTime));
    Samples wet(samples.size());
    for (size_t delay : {1051, 1213, 1399, 1567, 1741, 1933})
        AddEchoes(wet, samples, delay + skew);
    for (size_t delay : {523, 379, 163})
        Diffuse(wet, delay + skew);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += 0.25f * amount * wet[i];
}

void WrapTail(Samples& samples, size_t length)
{
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

double LoudestWindow(const Samples& samples)
{
    double energy = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += static_cast<double>(samples[i]) * samples[i];
        if (i >= kLoudnessWindow)
            energy -= static_cast<double>(samples[i - kLoudnessWindow]) * samples[i - kLoudnessWindow];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / kLoudnessWindow);
}

void SetLoudness(Channels& channels, float volume)
{
    double loudness = 1e-9;
    float peak = 1e-9f;
    for (const Samples& channel : channels) {
        loudness = std::max(loudness, LoudestWindow(channel));
        for (float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    const float gain = std::min(static_cast<float>(volume * kLoudness / loudness), kPeakLimit / peak);
    for (Samples& channel : channels)
        for (float& sample : channel)
            sample *= gain;
}

/// An inaudible tail would only keep an effect channel busy.
void TrimSilence(Channels& channels)
{
    size_t length = 1;
    for (const Samples& channel : channels) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](float sample) { return std::abs(sample) > kSilence; });
        length = std::max(length, static_cast<size_t>(channel.rend() - last));
    }
    for (Samples& channel : channels)
        channel.resize(length);
}

void AppendLittleEndian(std::string& bytes, size_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Channels Mixdown(const Score& score)
{
    const bool stereo = std::ranges::any_of(score.tracks, [](const Track& track) { return track.pan != 0.0f; });
    Channels channels(stereo ? 2 : 1);
    Lengthen(channels, SampleCount(score.length));
    for (const Track& track : score.tracks)
        AddTrack(channels, track, score.loop ? score.length : 0.0);

    for (size_t channel = 0; channel < channels.size(); ++channel) {
        if (score.reverb > 0.0f)
            AddReverb(channels[channel], score.reverb, 31 * channel);
        if (score.loop)
            WrapTail(channels[channel], SampleCount(score.length));
    }
    SetLoudness(channels, score.volume);
    if (!score.loop)
        TrimSilence(channels);
    return channels;
}

std::string EncodeWav(const Channels& channels)
{
    const size_t frameSize = 2 * channels.size();
    const size_t dataSize = frameSize * channels[0].size();
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // integer samples
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // bits
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);

    bytes.reserve(bytes.size() + dataSize);
    for (size_t i = 0; i < channels[0].size(); ++i)
        for (const Samples& channel : channels)
            AppendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(channel[i] * 32767.0f)), 2);
    return bytes;
}

}  // namespace scores
