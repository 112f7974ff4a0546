#pragma once

#include "engine/scene/Component.h"

#include <deque>

struct MsgEvtAccelGyroChanged;

struct AccelerometerCalculatorData {
    Vec3 acceleration;
    float timestamp = 0;  // seconds on the phone's clock
};

/// Steadies the accelerations that a phone sends, over a short window of its latest ones.
class AccelerometerCalculator final : public Component {
public:
    static void Describe(Fields<AccelerometerCalculator>& fields);

    /// Takes the message in, and gives the smoothed acceleration.
    Vec3 Position(const MsgEvtAccelGyroChanged& data);
    /// Takes the message in, and gives the phone's turning speed about the unit vector `axis`, in radians per second.
    /// Only the half turn before `reference` is measured.
    float AngularVelocity(const MsgEvtAccelGyroChanged& data, Vec3 axis, Vec3 reference);
    void Clear() { accelerations.clear(); }

private:
    Vec3 RespaceAndSum(float step);
    Vec3 LimitTurn(Vec3 projected, Vec3 axis);

    float savingTimeRange = 0.15f;  // seconds
    float minAccelerationMagnitud = 0.15f;
    float maxAngleDifference = 10;  // degrees between neighbouring samples

    std::deque<AccelerometerCalculatorData> accelerations;  // oldest first
    float lastSign = 1;
};
