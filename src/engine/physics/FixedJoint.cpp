#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& own, const btTransform& inOwn,
                                                              btRigidBody& other, const btTransform& inOther) const
{
    return std::make_unique<btFixedConstraint>(own, other, inOwn, inOther);
}
