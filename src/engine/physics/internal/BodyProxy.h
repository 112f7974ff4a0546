#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <vector>

class ColliderIndex;
class RigidBody;
struct ColliderProxy;

/// An active body as the simulation sees it. The component and its object hold the truth; Bullet's body is loaded from
/// them before each step and read back after it, so the game may change anything in between.
struct BodyProxy {
    BodyProxy(RigidBody& body, std::uint64_t serial);

    /// Null when the body is absent or not active.
    static BodyProxy* Of(Ref<RigidBody> body);

    bool isDynamic() const;
    bool IsJoinedTo(const BodyProxy& other) const;

    /// Places Bullet's body, and lets gravity and the gathered forces change the velocities.
    void BeginStep(float step);
    /// Applies drag and hands the velocities to the solver.
    void LoadVelocities(float step);
    /// Reads back the solver's velocities and works out `shift` and `turn`.
    void ReadResult(ColliderIndex& index);
    /// Moves the object to where the step took the body.
    void MoveObject();

    RigidBody& body;
    const std::uint64_t serial;
    /// The body's `detectsCollisions`, kept by it, for the pairs and the searches that meet its colliders.
    bool detects;
    std::vector<ColliderProxy*> colliders;
    std::vector<const BodyProxy*> joined;  // valid during a step
    btEmptyShape noShape;                  // the colliders are paired one by one, outside Bullet's broad phase
    btRigidBody solverBody;

    // What the last step did to the object's pose.
    Vec3 shift;
    Quat turn;
    bool turned = false;

private:
    void LoadMass();
    /// How much of the shift the body can make before it runs into something, 0 to 1.
    float ClearShare(ColliderIndex& index) const;

    Vec3 startPosition;
    Quat startRotation;
    btVector3 localCenter{0.0f, 0.0f, 0.0f};
    btVector3 startCenter{0.0f, 0.0f, 0.0f};
};
