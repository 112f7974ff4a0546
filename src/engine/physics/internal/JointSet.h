#pragma once

#include "engine/core/Ref.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

class btDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class Joint;
class RigidBody;

/// The active joints. Bullet's constraints are in its world for one step only, so that a joint outlasts whatever
/// happens to its bodies between steps. Each joint keeps its constraint while it joins the same two bodies with the
/// same fields, and places its frames anew every step: the solver takes nothing else over from one step to the next.
class JointSet {
public:
    JointSet();
    ~JointSet();

    void Add(Joint& joint);
    void Remove(Joint& joint);

    void BeginStep(btDynamicsWorld& world, float step);
    void EndStep(btDynamicsWorld& world);

private:
    struct Entry {
        Joint* joint;
        /// The first body on the joint's object. Bodies are only ever added after it, so it is looked for again only
        /// once it is gone.
        Ref<RigidBody> body;
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
        // The serials of the bodies that `constraint` was made for; the other's is 0 for the ground.
        std::uint64_t ownSerial = 0;
        std::uint64_t otherSerial = 0;
        // The joint's count of changes to its fields when `constraint` was made.
        std::uint32_t fieldChanges = 0;
    };

    std::vector<Entry> joints;
    std::vector<btTypedConstraint*> inWorld;  // during a step
    btRigidBody ground{0.0f, nullptr, nullptr};
};
