#pragma once

#include <vector>

namespace scores {

/// How loud a sound seems to a listener, in LUFS: each channel is weighted the way the ear weighs frequencies
/// (deaf below some 40 Hz, keener above 2 kHz), the channels' powers add up, and 0 dB is a full-scale tone.
class Loudness {
public:
    /// Channels of equal length at `rate` samples a second. A loop is measured as it repeats, its end running into
    /// its start.
    Loudness(const std::vector<std::vector<float>>& channels, int rate, bool loop = false);

    /// The loudness of every 400 ms window, 100 ms apart. A sound shorter than a window is one window, padded.
    const std::vector<double>& windows() const { return _windows; }
    /// The loudest window: what an effect is heard as.
    double loudest() const;
    /// The gated loudness of the whole: what a song is heard as. Quiet windows are left out, first those under
    /// -70 LUFS, then those 10 LU under the rest.
    double integrated() const;

    /// The same over one stretch of an interleaved stereo stream.
    static double OfStretch(const std::vector<float>& leftRight, int rate);

    static constexpr double kWindow = 0.4;  // seconds
    static constexpr double kHop = 0.1;     // seconds
    static constexpr double kSilence = -100;

private:
    std::vector<double> _windows;
};

/// How a sound's power divides between the deep bass that small speakers barely play and the air above 4 kHz.
struct Balance {
    double bass;  // share of the power below 100 Hz
    double air;   // share above 4 kHz
};
Balance BalanceOf(const std::vector<std::vector<float>>& channels, int rate);

}  // namespace scores
