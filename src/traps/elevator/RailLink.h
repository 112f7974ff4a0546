#pragma once

#include "engine/scene/Component.h"

class Character;
class JumpBlock;
class ParticleEmitter;
class WayPoint;

/// A stop on an elevator's rail.
class RailLink final : public Component {
public:
    static void Describe(Fields<RailLink>& fields);

    void OnCreate() override { EnableJumpBlocks(false); }

    /// It is an end of the rail.
    bool IsOneWay() const;
    /// The landing waypoint that lies straight ahead of the creature; empty when none does.
    Ref<WayPoint> GetBestWayPoint(const Character& character) const;
    /// From the front neighbour to here; zero without one.
    Vec3 FrontDir() const;
    /// From the back neighbour to here; zero without one.
    Vec3 BackDir() const;

    void EnableJumpBlocks(bool enable);
    /// Shows whether the platform rests here.
    void ShowParticles(bool show);

    Ref<RailLink> _backRailLink, _frontRailLink;
    /// From these, creatures jump aboard.
    std::vector<Ref<JumpBlock>> jumpBlocks;

private:
    Ref<ParticleEmitter> elevatorParticles;
    std::vector<Ref<WayPoint>> landingWayPoints;
};
