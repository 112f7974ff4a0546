#include "scores/Mixdown.h"

#include "scores/Filter.h"
#include "scores/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <numeric>

namespace scores {
namespace {

constexpr double kReverbTime = 1.4;        // seconds to fall by 60 dB
constexpr double kLimiterReach = 0.002;    // seconds
constexpr double kLimiterRecovery = 0.03;  // seconds to recover most of the way
constexpr double kMostLimiting = 10.0;     // decibels that a peak may be held down
constexpr double kBassCut = 90.0;          // Hz
constexpr double kAirCorner = 4000.0;      // Hz
constexpr double kAirLift = 9.0;           // dB
constexpr double kSongCrest = 3.5;         // LU that a song's loudest moment may stand over its whole
constexpr double kSeamTime = 0.06;         // seconds after a loop's seam in which a swell would be heard
constexpr double kEnvelopeWindow = 0.01;   // seconds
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

float Peak(const Channels& channels)
{
    float peak = 1e-9f;
    for (const Samples& channel : channels)
        for (float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Holds the peaks under the limit with a gain that dips a moment before each of them and recovers smoothly, so that a
/// short, sharp effect can be as loud as a long one.
void LimitPeaks(Channels& channels)
{
    const size_t reach = SampleCount(kLimiterReach);
    const size_t length = channels[0].size();
    std::vector<float> allowed(length, 1.0f);
    for (const Samples& channel : channels)
        for (size_t i = 0; i < length; ++i)
            allowed[i] = std::min(allowed[i], kPeakLimit / std::max(std::abs(channel[i]), kPeakLimit));

    // Each gain is below what every sample within its reach allows; averaging over the reach then keeps it so.
    std::vector<float> held(length);
    const auto recovery = static_cast<float>(1.0 - std::exp(-1.0 / (kLimiterRecovery * kSampleRate)));
    float recovering = 1.0f;
    for (size_t i = 0; i < length; ++i) {
        const size_t first = i > reach ? i - reach : 0;
        const float lowest =
            *std::min_element(allowed.begin() + first, allowed.begin() + std::min(length, i + reach + 1));
        recovering = std::min(lowest, recovering + (1.0f - recovering) * recovery);
        held[i] = recovering;
    }
    for (size_t i = 0; i < length; ++i) {
        const size_t first = i > reach ? i - reach : 0;
        const size_t last = std::min(length, i + reach + 1);
        const float gain = std::accumulate(held.begin() + first, held.begin() + last, 0.0f) / (last - first);
        for (Samples& channel : channels)
            channel[i] *= gain;
    }
}

void Scale(Channels& channels, double decibels)
{
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
    for (Samples& channel : channels)
        for (float& sample : channel)
            sample *= gain;
}

/// Limits a loop as it repeats, so that the gain runs on over the seam.
void LimitLoopPeaks(Channels& channels)
{
    const size_t length = channels[0].size();
    for (Samples& channel : channels) {
        Samples thrice = channel;
        for (int copy = 0; copy < 2; ++copy)
            thrice.insert(thrice.end(), channel.begin(), channel.end());
        channel = std::move(thrice);
    }
    LimitPeaks(channels);
    for (Samples& channel : channels)
        channel = Samples(channel.begin() + static_cast<std::ptrdiff_t>(length),
                          channel.begin() + static_cast<std::ptrdiff_t>(2 * length));
}

/// Brings the sound to its loudness. Limiting takes some of it away, so each try starts from what the last one gave.
void SetLoudness(Channels& channels, const Score& score)
{
    const double wanted = WantedLoudness(score);
    const Channels dry = channels;
    const double mostGain = 20.0 * std::log10(kPeakLimit / Peak(dry)) + kMostLimiting;
    double gain = wanted - HeardLoudness(channels, score.loop);
    for (int attempt = 0; attempt < 10; ++attempt) {
        gain = std::min(gain, mostGain);
        channels = dry;
        Scale(channels, gain);
        if (Peak(channels) <= kPeakLimit)
            return;
        score.loop ? LimitLoopPeaks(channels) : LimitPeaks(channels);
        gain += wanted - HeardLoudness(channels, score.loop);
    }
}

/// Voices a song for a television: small speakers turn the deep bass into a rattle or leave it out, and a lift of the
/// treble gives it air. A loop is filtered twice round, so that its start carries on from its end.
void VoiceForSmallSpeakers(Channels& channels, bool loop)
{
    for (Samples& channel : channels) {
        // Two cuts in a row fall away steeply enough to spare the bass line above them.
        std::array<Biquad, 3> sections = {HighPass(kSampleRate, kBassCut), HighPass(kSampleRate, kBassCut),
                                          HighShelf(kSampleRate, kAirCorner, kAirLift)};
        const auto filter = [&](float sample) {
            double filtered = sample;
            for (Biquad& section : sections)
                filtered = section.Filter(filtered);
            return static_cast<float>(filtered);
        };
        if (loop)
            for (float sample : channel)
                filter(sample);
        for (float& sample : channel)
            sample = filter(sample);
    }
}

/// Rides a song's level the way a mixing desk's slow compressor would, so that no 400 ms of it stands more than a few
/// LU over the whole: the effects are levelled over the song as a whole, and a loud bar would swallow them. Each moment
/// is turned down by the most that any window holding it stands over, with the gain eased from one hop to the next. A
/// loop's gain runs round over the seam.
void HoldSongSteady(Channels& channels, bool loop)
{
    const auto hop = static_cast<size_t>(Loudness::kHop * kSampleRate);
    const auto hopsPerWindow = static_cast<size_t>(std::lround(Loudness::kWindow / Loudness::kHop));
    const size_t length = channels[0].size();
    for (int pass = 0; pass < 4; ++pass) {
        const Loudness loudness(channels, kSampleRate, loop);
        const std::vector<double>& windows = loudness.windows();
        const double ceiling = loudness.integrated() + kSongCrest;
        const size_t hops = (length + hop - 1) / hop;
        // A loop's windows start at every hop and run on over the seam; a song's last windows end with it.
        std::vector<double> cut(hops, 0.0);  // decibels, at most 0
        for (size_t start = 0; start < windows.size(); ++start)
            for (size_t i = start; i < start + hopsPerWindow; ++i)
                if (loop || i < hops)
                    cut[i % hops] = std::min(cut[i % hops], ceiling - windows[start]);
        if (*std::ranges::min_element(cut) > -0.05)
            return;
        for (size_t i = 0; i < length; ++i) {
            // Between the middles of two hops, so that the gain never steps.
            const double at = static_cast<double>(i) / static_cast<double>(hop) - 0.5;
            const double floorAt = std::floor(at);
            const auto wrap = [&](double index) {
                const auto signedHops = static_cast<std::ptrdiff_t>(hops);
                auto n = static_cast<std::ptrdiff_t>(index);
                if (!loop)
                    return static_cast<size_t>(std::clamp<std::ptrdiff_t>(n, 0, signedHops - 1));
                return static_cast<size_t>(((n % signedHops) + signedHops) % signedHops);
            };
            const double decibels = std::lerp(cut[wrap(floorAt)], cut[wrap(floorAt + 1)], at - floorAt);
            const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
            for (Samples& channel : channels)
                channel[i] *= gain;
        }
    }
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

/// The power of each short window, in decibels, both channels together.
std::vector<double> Envelope(const Channels& channels)
{
    const size_t window = SampleCount(kEnvelopeWindow);
    std::vector<double> levels;
    for (size_t start = 0; start + window <= channels[0].size(); start += window) {
        double sum = 1e-12;
        for (const Samples& channel : channels)
            for (size_t i = start; i < start + window; ++i)
                sum += static_cast<double>(channel[i]) * channel[i];
        levels.push_back(10.0 * std::log10(sum / static_cast<double>(window)));
    }
    return levels;
}

}  // namespace

double WantedLoudness(const Score& score)
{
    return kEffectLoudness + 20.0 * std::log10(std::max(score.volume, 1e-6f));
}

double HeardLoudness(const Channels& channels, bool loop)
{
    const Loudness loudness(channels, kSampleRate, loop);
    // A centred mono source reaches both speakers, each at the pan law's share.
    const double speakers = channels.size() == 1 ? kMonoOnSpeakers : 0.0;
    return (loop ? loudness.integrated() : loudness.loudest()) + speakers;
}

double SeamSwell(const Channels& channels)
{
    const std::vector<double> envelope = Envelope(channels);
    const auto seam = static_cast<size_t>(kSeamTime / kEnvelopeWindow);
    if (envelope.size() <= 2 * seam)
        return 0.0;
    const double afterSeam = *std::max_element(envelope.begin(), envelope.begin() + seam);
    const double elsewhere = *std::max_element(envelope.begin() + seam, envelope.end());
    return afterSeam - elsewhere;
}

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
    if (score.isSong) {
        VoiceForSmallSpeakers(channels, score.loop);
        HoldSongSteady(channels, score.loop);
    }
    SetLoudness(channels, score);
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
