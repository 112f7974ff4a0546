#pragma once

#include "traps/Trap.h"

class RigidBody;
class TrapBodyRotator;
class WayPoint;

/// A walkway that turns in steps as the player turns the phone.
class TrapGyroHorizontal final : public Trap {
public:
    static void Describe(Fields<TrapGyroHorizontal>& fields);

    void OnBegin() override;
    void OnFrame() override;
    Vec3 velocity(Character& character) override;
    void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;

    /// Its forward lies along the walkway.
    Ref<RigidBody> body;
    std::vector<Ref<SceneObject>> possibleLandingPoints;

private:
    /// Bends the way at one end towards a landing point that is nearly in line with it.
    void Aim(WayPoint& wayPoint, Vec3 outwards) const;

    Ref<WayPoint> _frontWayPoint, _backWayPoint;
    float maxWayPointRotation = 0;      // degrees by which the way may bend
    float maxSeekWayPointRotation = 0;  // landing points further off than this are ignored
    Ref<TrapBodyRotator> trapBodyRotator;
};
