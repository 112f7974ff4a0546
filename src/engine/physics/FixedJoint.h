#pragma once

#include "engine/physics/Joint.h"

/// Welds a body to the other end until the joint is destroyed.
class FixedJoint final : public Joint {
private:
    std::unique_ptr<btGeneric6DofSpring2Constraint> MakeConstraint(btRigidBody& own, btRigidBody& other) const override;
};
