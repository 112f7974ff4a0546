/*
 * Puts the constraints of the active joints into Bullet's world before a step and takes them out
 * after it. BeginStep finds the two bodies of each joint, lets the joint pull on them, then reuses
 * or rebuilds its constraint. EndStep has to follow, since the world and inWorld hold bare
 * pointers to constraints that the entries own.
 */
#include "engine/physics/internal/JointSet.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/scene/SceneObject.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

JointSet::JointSet() = default;

JointSet::~JointSet() = default;

void JointSet::Add(Joint& joint)
{
    joints.push_back({&joint});
}

void JointSet::Remove(Joint& joint)
{
    std::erase_if(joints, [&joint](const Entry& entry) { return entry.joint == &joint; });
}

void JointSet::BeginStep(btDynamicsWorld& world, float step)
{
    for (Entry& entry : joints) {
        Joint* joint = entry.joint;
        joint->SettleOnce();
        if (!entry.body)
            entry.body = joint->object().GetComponent<RigidBody>();
        BodyProxy* own = BodyProxy::Of(entry.body);
        BodyProxy* other = BodyProxy::Of(joint->connectedBody());
        if (!own)
            continue;
        if (other) {
            own->joined.push_back(other);
            other->joined.push_back(own);
        }
        // Without a dynamic body on either side, as with a kinematic one joined to the ground,
        // there is nothing to pull or solve.
        if (!own->isDynamic() && !(other && other->isDynamic()))
            continue;
        joint->Pull(own->body, other ? &other->body : nullptr, step);
        btRigidBody& otherBody = other ? other->solverBody : ground;
        const std::uint64_t otherSerial = other ? other->serial : 0;
        // Serials only count up, so a new body is told from a removed one even if its proxy lands
        // at the same address.
        if (entry.constraint && entry.ownSerial == own->serial && entry.otherSerial == otherSerial &&
            entry.fieldChanges == joint->fieldChanges) {
            joint->PlaceConstraint(*entry.constraint, own->solverBody, otherBody);
        } else {
            entry.constraint = joint->MakeConstraint(own->solverBody, otherBody);
            entry.ownSerial = own->serial;
            entry.otherSerial = otherSerial;
            entry.fieldChanges = joint->fieldChanges;
        }
        // With no constraint made, the test above fails again next step and the joint is asked
        // anew.
        if (entry.constraint)
            world.addConstraint(inWorld.emplace_back(entry.constraint.get()));
    }
}

void JointSet::EndStep(btDynamicsWorld& world)
{
    for (btTypedConstraint* constraint : inWorld)
        world.removeConstraint(constraint);
    inWorld.clear();
}
