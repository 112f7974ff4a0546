#pragma once

#include "engine/physics/Joint.h"

/// Lets a body swing about one axis through the anchor, as a drawbridge plank does.
class HingeJoint final : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);

private:
    Quat frameRotation() const override;
    std::unique_ptr<btGeneric6DofSpring2Constraint> MakeConstraint(btRigidBody& own, btRigidBody& other) const override;

    Vec3 _axis{1.0f, 0.0f, 0.0f};
    /// Degrees about the axis from the rest pose. Limits a full turn apart never stop the swing.
    float _minAngle = -180.0f;
    float _maxAngle = 180.0f;
};
