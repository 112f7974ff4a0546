#include "scores/Loudness.h"

#include "scores/Filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scores {
namespace {

/// A shelf of +4 dB above about 1.7 kHz, for the head's effect on what reaches the ear.
Biquad HeadShelf(int rate)
{
    constexpr double kCentre = 1681.974450955533, kGainDB = 3.999843853973347, kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kCentre / rate);
    const double high = std::pow(10.0, kGainDB / 20.0);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1.0 + k / kQ + k * k;
    return {(high + band * k / kQ + k * k) / a0, 2.0 * (k * k - high) / a0, (high - band * k / kQ + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / kQ + k * k) / a0};
}

/// A gentle high-pass near 38 Hz, for how little the ear makes of the lowest bass.
Biquad LowCut(int rate)
{
    constexpr double kCentre = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kCentre / rate);
    const double a0 = 1.0 + k / kQ + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kQ + k * k) / a0};
}

/// The weighted square of each sample. A loop's filters first run through it once, so that its start hears its end.
std::vector<double> WeightedPower(const std::vector<float>& samples, int rate, bool loop)
{
    Biquad shelf = HeadShelf(rate);
    Biquad cut = LowCut(rate);
    if (loop)
        for (float sample : samples)
            cut.Filter(shelf.Filter(sample));
    std::vector<double> power(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double weighted = cut.Filter(shelf.Filter(samples[i]));
        power[i] = weighted * weighted;
    }
    return power;
}

double ToLUFS(double meanSquare)
{
    return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : Loudness::kSilence;
}

double FromLUFS(double lufs)
{
    return std::pow(10.0, (lufs + 0.691) / 10.0);
}

}  // namespace

Loudness::Loudness(const std::vector<std::vector<float>>& channels, int rate, bool loop)
{
    const auto window = static_cast<size_t>(kWindow * rate);
    const auto hop = static_cast<size_t>(kHop * rate);
    const size_t length = channels.empty() ? 0 : channels[0].size();
    std::vector<double> power(std::max(length, loop ? length : window));
    for (const auto& channel : channels) {
        const std::vector<double> weighted = WeightedPower(channel, rate, loop);
        for (size_t i = 0; i < weighted.size(); ++i)
            power[i] += weighted[i];
    }
    if (power.empty())
        return;

    // A loop's windows run on over the seam, so each of its moments is heard once in a window's start.
    const size_t starts = loop ? std::max<size_t>(1, length / hop) : (power.size() - window) / hop + 1;
    for (size_t start = 0; start < starts; ++start) {
        double sum = 0;
        for (size_t i = 0; i < window; ++i)
            sum += power[(start * hop + i) % power.size()];
        _windows.push_back(ToLUFS(sum / static_cast<double>(window)));
    }
}

double Loudness::loudest() const
{
    return _windows.empty() ? kSilence : *std::ranges::max_element(_windows);
}

double Loudness::integrated() const
{
    const auto gatedMean = [this](double gate) {
        double sum = 0;
        int count = 0;
        for (double window : _windows)
            if (window > gate) {
                sum += FromLUFS(window);
                ++count;
            }
        return count ? ToLUFS(sum / count) : kSilence;
    };
    constexpr double kAbsoluteGate = -70.0;
    return gatedMean(std::max(kAbsoluteGate, gatedMean(kAbsoluteGate) - 10.0));
}

double Loudness::OfStretch(const std::vector<float>& leftRight, int rate)
{
    std::vector<std::vector<float>> channels(2);
    for (size_t i = 0; i + 1 < leftRight.size(); i += 2) {
        channels[0].push_back(leftRight[i]);
        channels[1].push_back(leftRight[i + 1]);
    }
    double sum = 0;
    for (const auto& channel : channels)
        for (double power : WeightedPower(channel, rate, false))
            sum += power;
    return ToLUFS(channels[0].empty() ? 0 : sum / static_cast<double>(channels[0].size()));
}

Balance BalanceOf(const std::vector<std::vector<float>>& channels, int rate)
{
    constexpr double kDeepBass = 100.0, kAir = 4000.0;  // Hz
    double total = 1e-12, bass = 0, air = 0;
    for (const auto& channel : channels) {
        // Two sections in a row make the bands' edges steep enough to tell them apart.
        std::array<Biquad, 2> lows = {LowPass(rate, kDeepBass), LowPass(rate, kDeepBass)};
        std::array<Biquad, 2> highs = {HighPass(rate, kAir), HighPass(rate, kAir)};
        for (float sample : channel) {
            const double low = lows[1].Filter(lows[0].Filter(sample));
            const double high = highs[1].Filter(highs[0].Filter(sample));
            total += static_cast<double>(sample) * sample;
            bass += low * low;
            air += high * high;
        }
    }
    return {bass / total, air / total};
}

}  // namespace scores
