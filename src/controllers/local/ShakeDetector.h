// Two ways of noticing that the host device is shaken: its acceleration strays far from its own slow average.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Watches by itself. The S key stands in for a shake.
class ShakeDetector final : public Component {
public:
    using OnShakeDelegate = Event<>;

    static void Describe(Fields<ShakeDetector>& fields);

    void OnBegin() override;
    void OnFrame() override;

    /// Raised in every frame of a shake.
    OnShakeDelegate onShakeEvent;

private:
    float accelerometerUpdateInterval = 1.0f / 60;  // seconds
    float lowPassKernelWidthInSeconds = 1;
    float shakeDetectionThreshold = 2;  // in g; squared once it has begun

    float lowPassFilterFactor = 0;
    Vec3 lowPassValue;
};

/// Answers when it is asked.
class MobileAccelerometerShakeDetector final : public Component {
public:
    void Init(float accelerometerUpdateInterval, float lowPassKernelWidthInSeconds, float shakeDetectionTrreshold);
    /// Each call moves the average on by one interval.
    bool IsShaking();

private:
    float _accelerometerUpdateInterval = 1.0f / 60;  // seconds
    float _lowPassKernelWidthInSeconds = 1;
    float _shakeDetectionThreshold = 2;  // squared by `Init`
    float _lowPassFilterFactor = 0;
    Vec3 _lowPassValue;
};
