#pragma once

#include "creatures/states/Airborne.h"

/// On the way down, watching for a floor or another creature's head.
class Falling : public Airborne {
public:
    static void Describe(Fields<Falling>& fields);

    void OnActivate() override;
    void OnFrame() override;

    void floorRecovered() override;

private:
    float maxVelocityToHardLand = 9;  // units a second
};
