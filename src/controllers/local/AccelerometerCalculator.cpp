/*
 * Keeps a short queue of timed samples and derives from it either a smoothed acceleration or a
 * turning speed. Position stores raw vectors and rewrites them at even spacing, while
 * AngularVelocity stores vectors flattened onto the plane across the axis. Both use the same
 * queue, so calling both on one instance mixes the two kinds of sample unless Clear comes between.
 */
#include "controllers/local/AccelerometerCalculator.h"

#include "controllers/protocol/InputMessages.h"

namespace {

/// `from`, keeping its length, turned towards `to` by at most that much.
Vec3 TurnTowards(Vec3 from, Vec3 to, float maxDegrees)
{
    // The limited rotation is applied to `from` itself, which is why the length of `to` has no
    // influence.
    return RotateTowards(Quat::Identity(), Quat::FromTo(from, to), maxDegrees) * from;
}

}  // namespace

void AccelerometerCalculator::Describe(Fields<AccelerometerCalculator>& fields)
{
    fields.Add("savingTimeRange", &AccelerometerCalculator::savingTimeRange);
    fields.Add("minAccelerationMagnitud", &AccelerometerCalculator::minAccelerationMagnitud);
    fields.Add("maxAngleDifference", &AccelerometerCalculator::maxAngleDifference);
}

Vec3 AccelerometerCalculator::Position(const MsgEvtAccelGyroChanged& data)
{
    const Vec3 raw = data.acceleration;
    // The first two samples are returned as they came, since there is too little history to
    // smooth.
    if (accelerations.size() < 2) {
        accelerations.push_back({raw, data.timestamp});
        return raw;
    }
    const auto span = [&] { return data.timestamp - accelerations.front().timestamp; };
    // A message no newer than the oldest sample is not stored; it would make the step below zero
    // or negative.
    if (span() <= 0)
        return raw;

    accelerations.push_back({raw, data.timestamp});
    const auto count = static_cast<float>(accelerations.size());
    // The raw vector takes the oldest sample's place in the mean.
    const Vec3 mean = (raw + RespaceAndSum(span() / (count - 1))) / count;
    // Trimming follows the mean, so samples that have just become too old still count once. The
    // empty test must come first, because span() reads the front.
    while (!accelerations.empty() && span() > savingTimeRange)
        accelerations.pop_front();
    return mean;
}

// Rewrites the stored samples after the first to lie `step` apart and returns their sum without
// the first. The changes persist, so the next message smooths values that are already smoothed.
Vec3 AccelerometerCalculator::RespaceAndSum(float step)
{
    Vec3 sum;
    for (std::size_t i = 1; i < accelerations.size(); ++i) {
        const AccelerometerCalculatorData& previous = accelerations[i - 1];
        AccelerometerCalculatorData& current = accelerations[i];
        // `previous` was already moved by the last pass, so the gap runs from its new time. With
        // previous at 0, current at 0.1 and a step of 0.05, the result lies halfway between them.
        // A zero gap keeps the current vector and avoids a division by zero.
        const float gap = current.timestamp - previous.timestamp;
        current.acceleration = Lerp(previous.acceleration, current.acceleration, gap == 0 ? 1 : step / gap);
        current.timestamp = previous.timestamp + step;
        // A zero sample has no direction to hold the next one to, and would pass its length on for good.
        if (!previous.acceleration.isZero())
            current.acceleration = TurnTowards(previous.acceleration, current.acceleration, maxAngleDifference);
        sum += current.acceleration;
    }
    return sum;
}

float AccelerometerCalculator::AngularVelocity(const MsgEvtAccelGyroChanged& data, Vec3 axis, Vec3 reference)
{
    // Removes the part along the axis, which is correct only for an axis of unit length.
    const Vec3 projected = data.acceleration - axis * Dot(data.acceleration, axis);
    if (projected.length() < minAccelerationMagnitud)
        return 0;
    if (SignedAngle(projected, reference, axis) >= 0)
        accelerations.push_back({LimitTurn(projected, axis), data.timestamp});
    // Needs at least three samples, so that two are left for the division at the end even after
    // one is dropped.
    if (accelerations.size() <= 2)
        return 0;

    AccelerometerCalculatorData previous = accelerations.front();
    if (data.timestamp - previous.timestamp > savingTimeRange)
        accelerations.pop_front();

    float sum = 0;
    for (std::size_t i = 1; i < accelerations.size(); ++i) {
        const AccelerometerCalculatorData& current = accelerations[i];
        const float turn = Clamp(SignedAngle(previous.acceleration, current.acceleration, axis), -maxAngleDifference,
                                 maxAngleDifference);
        // Samples with equal times add nothing to the sum, as their speed would be a division by
        // zero. A turn of 5 degrees in 0.05 seconds adds about 1.75 radians per second.
        if (current.timestamp != previous.timestamp)
            sum += turn * kDegToRad / (current.timestamp - previous.timestamp);
        previous = current;
    }
    return sum / static_cast<float>(accelerations.size() - 1);
}

Vec3 AccelerometerCalculator::LimitTurn(Vec3 projected, Vec3 axis)
{
    if (accelerations.size() < 2)
        return projected;
    const Vec3 newest = accelerations.back().acceleration;
    const float turn = SignedAngle(newest, projected, axis);
    if (std::abs(turn) <= maxAngleDifference)
        return projected;

    // lastSign only thins out the log: a line is written when the direction of the excess turn
    // changes.
    if (Sign(turn) != lastSign) {
        lastSign = Sign(turn);
        Log::Info("angle: {}", turn);
    }
    // Turns the new vector back by the excess: at 25 degrees with a limit of 10 it goes back 15.
    // Its length may differ from the newest sample's by 1 at most, so 2.5 after 1 becomes 1.5.
    return TurnTowards(projected, newest, std::abs(turn) - maxAngleDifference).normalized() *
           MoveTowards(projected.length(), newest.length(), 1);
}
