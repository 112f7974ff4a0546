/*
 * Computes second-order filter sections by the bilinear transform. The corner is warped with a
 * tangent, and Poles turns it into the shared denominator. Each filter then adds its own
 * numerator, with everything divided by a0.
 */
#include "scores/Filter.h"

#include <cmath>
#include <numbers>

namespace scores {
namespace {

/// The denominator that the three share, with `k` the corner's warped frequency.
struct Poles {
    explicit Poles(double k) : a0(1.0 + std::numbers::sqrt2 * k + k * k), k(k) {}
    double a1() const { return 2.0 * (k * k - 1.0) / a0; }
    double a2() const { return (1.0 - std::numbers::sqrt2 * k + k * k) / a0; }
    double a0, k;
};

// The corner must lie between 0 and half the rate, where the tangent grows without bound.
double Warped(int rate, double corner)
{
    return std::tan(std::numbers::pi * corner / rate);
}

}  // namespace

Biquad HighPass(int rate, double corner)
{
    const Poles poles(Warped(rate, corner));
    return {1.0 / poles.a0, -2.0 / poles.a0, 1.0 / poles.a0, poles.a1(), poles.a2()};
}

Biquad LowPass(int rate, double corner)
{
    const Poles poles(Warped(rate, corner));
    const double kk = poles.k * poles.k;
    return {kk / poles.a0, 2.0 * kk / poles.a0, kk / poles.a0, poles.a1(), poles.a2()};
}

Biquad HighShelf(int rate, double corner, double decibels)
{
    const Poles poles(Warped(rate, corner));
    const double gain = std::pow(10.0, decibels / 20.0);
    const double k = poles.k, side = std::sqrt(2.0 * gain) * k;
    // At 0 Hz the section passes sound unchanged; at half the rate it multiplies by gain, about 2
    // for 6 dB.
    return {(gain + side + k * k) / poles.a0, 2.0 * (k * k - gain) / poles.a0, (gain - side + k * k) / poles.a0,
            poles.a1(), poles.a2()};
}

}  // namespace scores
