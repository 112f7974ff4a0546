/*
 * Welds two bodies with Bullet's fixed constraint, giving it the joint's place as seen from each
 * body's centre of mass.
 */
#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

std::unique_ptr<btGeneric6DofSpring2Constraint> FixedJoint::MakeConstraint(btRigidBody& own, btRigidBody& other) const
{
    return std::make_unique<btFixedConstraint>(own, other, Within(own, ownFrame()), Within(other, otherFrame()));
}
