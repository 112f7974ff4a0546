#pragma once

#include <utility>

namespace scores {

/// One second-order section of a filter, in direct form.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Filter(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// Butterworth sections: flat in the band they pass, and 12 dB an octave beyond `corner` (Hz).
Biquad HighPass(int rate, double corner);
Biquad LowPass(int rate, double corner);
/// Lifts what lies above `corner` (Hz) by `decibels`.
Biquad HighShelf(int rate, double corner, double decibels);

}  // namespace scores
