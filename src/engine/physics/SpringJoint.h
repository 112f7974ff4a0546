#pragma once

#include "engine/physics/Joint.h"

/// Draws its two ends back to where they rested, without turning them: a launcher's pad, a camera's lag.
/// A body of mass m returns fastest without overshooting when the damper is 2 * sqrt(spring * m).
class SpringJoint final : public Joint {
public:
    static void Describe(Fields<SpringJoint>& fields);

    /// Force per unit of stretch.
    float spring() const { return _spring; }
    void SetSpring(float spring) { _spring = spring; }

    /// Force per unit of speed between the ends.
    float damper() const { return _damper; }
    void SetDamper(float damper) { _damper = damper; }

private:
    void Pull(RigidBody& own, RigidBody* other, float step) const override;

    float _spring = 10.0f;
    float _damper = 0.2f;
};
