#pragma once

#include "traps/Trap.h"

class ElevatorPlatform;
class RailLink;

/// A platform for one, which a player drives along a rail by spinning a wheel.
class TrapElevator final : public Trap {
public:
    Ref<RailLink> nearestRailLink() const { return _nearestRailLink; }
    /// The creature has settled on the platform. It becomes the rider unless there is one.
    void OnCharacterStayOnElevator(Character& character);
    void OnCharacterExitsElevator(Ref<Character> character);

    Ref<ElevatorPlatform> elevatorPlatform;
    /// How far from a stop the platform counts as having left it.
    float _landDistThreshold = 1;
    /// Set by the rider while it is hurt.
    bool _blocked = false;

    Event<Ref<RailLink>> onReachedRailLinkEvent;

private:
    Ref<RailLink> _nearestRailLink;
};
