#include "engine/physics/HingeJoint.h"

#include "engine/physics/internal/BulletMath.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace {

constexpr int kSwingAxis = 5;  // after three of position, and the turns about x and y
/// The share of its drift off the hinge that a body makes up in one step.
constexpr float kDriftCorrection = 0.7f;

}  // namespace

void HingeJoint::Describe(Fields<HingeJoint>& fields)
{
    fields.Inherit<Joint>();
    fields.Add("axis", &HingeJoint::_axis);
    fields.Add("minAngle", &HingeJoint::_minAngle);
    fields.Add("maxAngle", &HingeJoint::_maxAngle);
}

Quat HingeJoint::frameRotation() const
{
    // The frame's z axis is the one left free.
    return FromBullet(shortestArcQuat({0.0f, 0.0f, 1.0f}, ToBullet(_axis.normalized())));
}

std::unique_ptr<btGeneric6DofSpring2Constraint> HingeJoint::MakeConstraint(btRigidBody& own, btRigidBody& other) const
{
    const btTransform inOwn = Within(own, ownFrame());
    const btTransform inOther = Within(other, otherFrame());
    // Bullet's own hinge notices a limit only once it is passed, and bounces off it. This one brakes in time.
    auto hinge = std::make_unique<btGeneric6DofSpring2Constraint>(own, other, inOwn, inOther);
    for (int axis = 0; axis < kSwingAxis; ++axis) {
        hinge->setLimit(axis, 0.0f, 0.0f);
        hinge->setParam(BT_CONSTRAINT_STOP_ERP, kDriftCorrection, axis);
    }
    if (_maxAngle - _minAngle < 360.0f) {
        hinge->setLimit(kSwingAxis, btRadians(_minAngle), btRadians(_maxAngle));
        hinge->setParam(BT_CONSTRAINT_STOP_ERP, 1.0f, kSwingAxis);
        // With no bounce it would halt a step short of the limit; a negative one never comes into play.
        hinge->setBounce(kSwingAxis, -1.0f);
    }
    return hinge;
}
