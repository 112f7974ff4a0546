/*
 * Detects shakes by comparing the current acceleration with a low-pass average of earlier
 * readings. Both components share `StraysFromAverage`, which first moves the caller's average and
 * then measures the distance to it. `OnBegin` or `Init` has to come first, as it squares the
 * threshold and seeds the average.
 */
#include "controllers/local/ShakeDetector.h"

#include "engine/input/Input.h"

namespace {

float FilterFactor(float interval, float kernelWidth)
{
    // With 1/60 s and 1 s the average moves 1/60 of the way at each call. A width of 0 or less
    // gives 1, so the average simply follows the reading.
    return kernelWidth > 0 ? interval / kernelWidth : 1;
}

bool StraysFromAverage(Vec3& average, float filterFactor, float squaredThreshold)
{
    const Vec3 acceleration = Input::acceleration();
    average = Lerp(average, acceleration, filterFactor);
    const Vec3 deltaAcceleration = acceleration - average;
    // Both sides are squared, which spares a root: a threshold of 2 arrives as 4, and a deviation
    // of exactly 2 counts.
    return deltaAcceleration.sqrLength() >= squaredThreshold;
}

}  // namespace

void ShakeDetector::Describe(Fields<ShakeDetector>& fields)
{
    fields.Add("accelerometerUpdateInterval", &ShakeDetector::accelerometerUpdateInterval);
    fields.Add("lowPassKernelWidthInSeconds", &ShakeDetector::lowPassKernelWidthInSeconds);
    fields.Add("shakeDetectionThreshold", &ShakeDetector::shakeDetectionThreshold);
}

void ShakeDetector::OnBegin()
{
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = FilterFactor(accelerometerUpdateInterval, lowPassKernelWidthInSeconds);
    // Starts from a real reading, so that gravity does not count as a deviation while the average
    // catches up.
    lowPassValue = Input::acceleration();
}

void ShakeDetector::OnFrame()
{
    // The average stands left of `||` so that it moves on in every frame, also when S is pressed.
    if (StraysFromAverage(lowPassValue, lowPassFilterFactor, shakeDetectionThreshold) || Input::KeyDown(KeyCode::S))
        onShakeEvent();
}

void MobileAccelerometerShakeDetector::Init(float accelerometerUpdateInterval, float lowPassKernelWidthInSeconds,
                                            float shakeDetectionTrreshold)
{
    _accelerometerUpdateInterval = accelerometerUpdateInterval;
    _lowPassKernelWidthInSeconds = lowPassKernelWidthInSeconds;
    _shakeDetectionThreshold = shakeDetectionTrreshold * shakeDetectionTrreshold;
    _lowPassFilterFactor = FilterFactor(_accelerometerUpdateInterval, _lowPassKernelWidthInSeconds);
    _lowPassValue = Input::acceleration();
}

bool MobileAccelerometerShakeDetector::IsShaking()
{
    return StraysFromAverage(_lowPassValue, _lowPassFilterFactor, _shakeDetectionThreshold);
}
