#include "engine/physics/HingeJoint.h"

#include "engine/physics/internal/BulletMath.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace {

constexpr float kLimitSoftness = 0.9f;
/// The share of an overshoot that is taken back in one step.
constexpr float kLimitCorrection = 1.0f;
constexpr float kLimitBounce = 0.0f;

}  // namespace

void HingeJoint::Describe(Fields<HingeJoint>& fields)
{
    fields.Inherit<Joint>();
    fields.Add("axis", &HingeJoint::_axis);
    fields.Add("minAngle", &HingeJoint::_minAngle);
    fields.Add("maxAngle", &HingeJoint::_maxAngle);
}

void HingeJoint::SetLimits(float minAngle, float maxAngle)
{
    _minAngle = minAngle;
    _maxAngle = maxAngle;
}

Quat HingeJoint::frameRotation() const
{
    // Bullet's hinges turn about their frame's z axis.
    return FromBullet(shortestArcQuat({0.0f, 0.0f, 1.0f}, ToBullet(_axis.normalized())));
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& own, const btTransform& inOwn,
                                                              btRigidBody& other, const btTransform& inOther) const
{
    auto hinge = std::make_unique<btHingeConstraint>(own, other, inOwn, inOther);
    if (_maxAngle - _minAngle < 360.0f) {
        hinge->setLimit(btRadians(_minAngle), btRadians(_maxAngle), kLimitSoftness, kLimitCorrection, kLimitBounce);
    }
    return hinge;
}
