/*
 * Renders one note by adding up sine overtones and a band of filtered noise. Synthesize first
 * works out the note's pitch and level at every block boundary. The overtones and the noise then
 * walk through these same moments and add themselves to one buffer, ramping their levels from one
 * moment to the next. There is one moment more than there are blocks, so that each block has an
 * end to ramp to. Phases, filters and the random generator start afresh for each note, so equal
 * input gives equal samples.
 */
#include "scores/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>

namespace scores {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The natural logarithm of 1000: a decay time is the time in which a level falls to a thousandth.
constexpr double kSixtyDecibels = 6.908;  // in nepers
// After this time 37 % of the bend is left, after three times as long 5 %.
constexpr double kBendTime = 0.018;       // seconds
// Well below half the sample rate, above which a tone would fold back to a lower pitch.
constexpr double kHighestFrequency = 15000.0;

/// Pitch and levels are worked out once per block, and levels are ramped across it.
constexpr int kBlock = 32;
// About 0.73 ms.
constexpr double kBlockTime = static_cast<double>(kBlock) / kSampleRate;

/// The state of a note at the start of a block.
struct Moment {
    double time;
    double frequency;
    double level;
    double progress;  // 0..1 through the held part
};

// Reads a list as a line of evenly spaced points: 60, 64, 67 at progress 0.75 is position 1.5,
// which gives 65.5. The list must not be empty. At progress 1 the index is the last one, and
// `next` is held there too.
template <typename Values, typename Project>
double Along(const Values& values, double progress, Project project)
{
    const double position = progress * static_cast<double>(values.size() - 1);
    const auto index = static_cast<size_t>(position);
    const size_t next = std::min(index + 1, values.size() - 1);
    return std::lerp(project(values[index]), project(values[next]), position - static_cast<double>(index));
}

// Starts and ends with a slope of 0, so that level changes have no corners. Callers rely on the
// clamp, passing times from before and after the change.
double Ease(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double Duration(const Instrument& instrument, const Note& note)
{
    const double rungOut = instrument.attack + instrument.decay;
    const double released = note.length + instrument.release;
    if (instrument.release == 0.0f)
        return rungOut;
    return instrument.decay == 0.0f ? released : std::min(rungOut, released);
}

// Glide, bend and vibrato add up in semitones before the sum becomes a frequency. The note's
// length and the attack must be above 0, as both are divisors.
Moment MomentAt(const Instrument& instrument, const Note& note, double time)
{
    // Stays at 1 during the release, so the tail keeps the last pitch and vowel.
    const double progress = std::min(time / note.length, 1.0);
    const double pitch = Along(note.glide, progress, [](float value) { return static_cast<double>(value); }) +
                         instrument.bend * std::exp(-time / kBendTime) +
                         instrument.vibrato.depth * std::sin(kTwoPi * instrument.vibrato.rate * time);

    double level = Ease(time / instrument.attack);
    // Before the release the eased time is negative and clamped to 0, which leaves the level
    // alone. Multiplying also lets a note be released in the middle of its attack without a jump.
    if (instrument.release > 0.0f)
        level *= 1.0 - Ease((time - note.length) / instrument.release);
    // Tremolo starts at the full level and dips to 1 - depth, never above the full level.
    level *= 1.0 - instrument.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * instrument.tremolo.rate * time));
    // Note 69 is 440 Hz, and 12 semitones double it.
    return {time, 440.0 * std::exp2((pitch - 69.0) / 12.0), level, progress};
}

// The fall begins once the attack is over. `life` stretches it for one part of the sound: a decay
// of 0.5 s with a life of 0.5 takes 0.25 s.
double Decayed(const Instrument& instrument, float life, double time)
{
    if (instrument.decay == 0.0f)
        return 1.0;
    return std::exp(-kSixtyDecibels * std::max(0.0, time - instrument.attack) / (instrument.decay * life));
}

/// How strongly a mouth about two thirds of a person's size passes a frequency.
double MouthGain(const std::string& vowels, double progress, double frequency)
{
    constexpr std::string_view kVowels = "aeiou";
    // The columns follow the order of kVowels. Successive vowels slide into each other: halfway
    // through "ai" the first resonance lies at 765 Hz.
    constexpr std::array<std::array<double, 5>, 2> kResonances = {
        {{1100, 720, 430, 700, 450}, {1750, 2700, 3300, 1150, 950}}};
    // A floor, so that overtones far from both resonances grow faint but do not vanish.
    double gain = 0.12;
    for (const auto& resonance : kResonances) {
        const double centre = Along(vowels, progress, [&](char vowel) { return resonance[kVowels.find(vowel)]; });
        // A resonance gives 1 at its centre and half of that 22 % away from it.
        const double distance = (frequency - centre) / (0.22 * centre);
        gain += 1.0 / (1.0 + distance * distance);
    }
    return gain;
}

double OvertoneLevel(const Instrument& instrument, const Overtone& overtone, const Moment& moment)
{
    const double frequency = moment.frequency * overtone.ratio;
    // Full up to 10 kHz, half at 12.5 kHz and silent from 15 kHz, so a rising overtone fades out.
    const double audible = Ease((kHighestFrequency - frequency) / 5000.0);
    const double mouth = instrument.vowels.empty() ? 1.0 : MouthGain(instrument.vowels, moment.progress, frequency);
    return overtone.gain * moment.level * audible * mouth * Decayed(instrument, overtone.life, moment.time);
}

// The phase runs on from block to block, so a change of frequency makes no click.
void AddOvertone(Samples& out, const Instrument& instrument, const Overtone& overtone, std::span<const Moment> moments,
                 double loopLength)
{
    double phase = 0.0;
    double level = OvertoneLevel(instrument, overtone, moments[0]);
    for (size_t block = 0; block + 1 < moments.size(); ++block) {
        double frequency = moments[block].frequency * overtone.ratio;
        // In a loop of 2 s, 110.3 Hz becomes 110.5 Hz, which is 221 whole cycles.
        if (loopLength > 0.0)
            frequency = std::round(frequency * loopLength) / loopLength;
        const double turn = kTwoPi * frequency / kSampleRate;
        const double nextLevel = OvertoneLevel(instrument, overtone, moments[block + 1]);

        if (std::max(level, nextLevel) > 1e-5) {
            // sin(x + t) = 2 cos(t) sin(x) - sin(x - t) spares a sine per sample.
            const double twoCos = 2.0 * std::cos(turn);
            // The recurrence starts from true sines in each block, which takes in the new
            // frequency and keeps rounding errors from piling up.
            double previous = std::sin(phase - turn);
            double current = std::sin(phase);
            for (int i = 0; i < kBlock; ++i) {
                out[block * kBlock + i] += static_cast<float>(current * (level + (nextLevel - level) * i / kBlock));
                previous = std::exchange(current, twoCos * current - previous);
            }
        }
        // Advanced for skipped blocks too, so that an overtone comes back in phase. Wrapping keeps
        // the number small and the sine exact.
        phase = std::fmod(phase + turn * kBlock, kTwoPi);
        level = nextLevel;
    }
}

/// A state-variable band-pass, which stays stable while its centre sweeps.
class BandPass {
public:
    // Changes the coefficients and leaves the filter's state, so it can be called while sound runs
    // through. The frequency must stay below half the sample rate, where the tangent has its pole.
    void Tune(double frequency, double sharpness)
    {
        g = std::tan(std::numbers::pi * frequency / kSampleRate);
        damping = 1.0 / sharpness;
    }

    // Both states must still be the old ones when the band is worked out. Scaling by the damping
    // gives a gain of 1 at the centre, whatever the sharpness.
    double Filter(double input)
    {
        const double band = (bandState + g * (input - lowState)) / (1.0 + g * (g + damping));
        bandState = 2.0 * band - bandState;
        lowState += 2.0 * g * band;
        return band * damping;
    }

private:
    double g = 0.0;
    double damping = 1.0;
    double bandState = 0.0;
    double lowState = 0.0;
};

void AddNoise(Samples& out, const Instrument& instrument, std::span<const Moment> moments)
{
    const NoiseBand& noise = instrument.noise;
    const auto centreAt = [&](const Moment& moment) {
        return std::min(moment.frequency * noise.ratio, kHighestFrequency);
    };
    const auto levelAt = [&](const Moment& moment) {
        // A narrow band carries less of the noise's power; make up for it, so that a sweep keeps its loudness.
        const double makeUp = 0.6 * std::sqrt(0.5 * kSampleRate * noise.sharpness / centreAt(moment));
        return noise.gain * makeUp * moment.level * Decayed(instrument, noise.life, moment.time);
    };

    // A fixed seed makes renders repeatable; notes with the same number of samples get the same
    // noise.
    std::minstd_rand random(static_cast<unsigned>(out.size()));
    std::array<BandPass, 2> filters;  // two in a row take the hiss off
    for (size_t block = 0; block + 1 < moments.size(); ++block) {
        for (BandPass& filter : filters)
            filter.Tune(centreAt(moments[block]), noise.sharpness);
        const double level = levelAt(moments[block]);
        const double nextLevel = levelAt(moments[block + 1]);
        for (int i = 0; i < kBlock; ++i) {
            const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1.0;
            const double band = filters[1].Filter(filters[0].Filter(white));
            out[block * kBlock + i] += static_cast<float>(band * (level + (nextLevel - level) * i / kBlock));
        }
    }
}

}  // namespace

Samples Synthesize(const Instrument& played, const Note& note, double loopLength)
{
    // A glide or vibrato would not come back to the same phase after one loop, and a shorter note
    // would not meet its own attack.
    const bool isDrone =
        loopLength > 0.0 && note.glide.size() == 1 && played.vibrato.depth == 0.0f && note.length >= 0.99 * loopLength;
    // A drone's release wraps round onto its own attack, in phase: shaped alike, the two add up to a steady level.
    Instrument instrument = played;
    if (isDrone && instrument.release > 0.0f)
        instrument.release = instrument.attack;

    // Rounded up to whole blocks: 0.1 s takes 138 blocks, hence 139 moments and 4416 samples.
    const auto blocks = static_cast<size_t>(std::ceil(Duration(instrument, note) / kBlockTime));
    std::vector<Moment> moments;
    for (size_t block = 0; block <= blocks; ++block)
        moments.push_back(MomentAt(instrument, note, static_cast<double>(block) * kBlockTime));
    // The last block ramps down to silence, so the buffer does not end in a click.
    moments.back().level = 0.0;

    Samples out(blocks * kBlock);
    // Other notes pass 0 and keep their exact pitch.
    for (const Overtone& overtone : instrument.overtones)
        AddOvertone(out, instrument, overtone, moments, isDrone ? loopLength : 0.0);
    if (instrument.noise.gain > 0.0f)
        AddNoise(out, instrument, moments);
    return out;
}

}  // namespace scores
