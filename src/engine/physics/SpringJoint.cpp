#include "engine/physics/SpringJoint.h"

#include "engine/physics/RigidBody.h"

void SpringJoint::Describe(Fields<SpringJoint>& fields)
{
    fields.Inherit<Joint>();
    fields.Add("spring", &SpringJoint::_spring);
    fields.Add("damper", &SpringJoint::_damper);
}

void SpringJoint::Pull(RigidBody& own, RigidBody* other, float step) const
{
    const Vec3 stretch = ownFrame().position - otherFrame().position;
    const Vec3 rate = other ? own.velocity() - other->velocity() : own.velocity();
    const float mobility = own.inverseMass() + (other ? other->inverseMass() : 0.0f);

    // The force is the one that will hold at the end of the step, which keeps even a very stiff spring stable.
    const float resistance = (_damper + _spring * step) * step;
    const Vec3 impulse = (stretch * (_spring * step) + rate * resistance) / (1.0f + resistance * mobility);
    own.AddImpulse(-impulse);
    if (other)
        other->AddImpulse(impulse);
}
