#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/ContactFinder.h"
#include "engine/physics/internal/JointSet.h"
#include "engine/physics/internal/TouchLog.h"
#include "engine/scene/Engine.h"

#include <list>
#include <memory>

/// Runs the simulation, one fixed step at a time.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    ColliderIndex& colliders() { return index; }
    JointSet& joints() { return jointSet; }

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    const std::vector<BlendedPose>& BlendedPoses();
    /// Counts the bodies turned kinematic or dynamic, in any world, so that the blend can tell its movers' kinds
    /// without going to each body.
    static inline std::uint64_t kinematicChanges = 0;

    void StepPhysics() override;

private:
    struct Solver;

    void Simulate(float step);
    void MoveObjects();
    void FindOverlaps();

    std::list<BodyProxy> bodies;
    std::uint64_t lastBodySerial = 0;
    /// A dynamic body of the last step, with what its order and the blend's check read, so that neither goes through
    /// the proxy for it.
    struct Mover {
        int depth;
        std::uint64_t serial;
        BodyProxy* proxy;
        const RigidBody* body;
    };
    std::vector<Mover> movers;         // by depth in the scene, then serial
    std::vector<BlendedPose> blended;  // kept between frames, so that asking allocates nothing
    // What `blended` was worked out from, beyond the movers' steps: it holds while all of these do.
    bool isBlendedCurrent = false;
    std::uint64_t blendedPoseChanges = 0;
    float blendedBehind = 0.0f;
    std::uint64_t blendedKinematicChanges = 0;
    ColliderIndex index{bodies};
    JointSet jointSet;
    std::unique_ptr<Solver> solver;
    ContactFinder contactFinder;
    TouchLog contacts{ColliderIndex::PairKind::Solid};
    TouchLog overlaps{ColliderIndex::PairKind::Trigger};
};
