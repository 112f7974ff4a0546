#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

class btDynamicsWorld;
class Joint;

/// The active joints. Bullet's constraints live for one step only, so that a joint outlasts whatever happens to its
/// bodies between steps.
class JointSet {
public:
    void Add(Joint& joint) { joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints, &joint); }

    void BeginStep(btDynamicsWorld& world, float step);
    void EndStep(btDynamicsWorld& world);

private:
    std::vector<Joint*> joints;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    btRigidBody ground{0.0f, nullptr, nullptr};
};
