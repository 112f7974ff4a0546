#pragma once

#include "creatures/states/Airborne.h"

/// The rising half of a jump, with the floor sensor off.
class Jumping : public Airborne {
public:
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPhysicsStep() override;

    void floorLost() override {}
};
