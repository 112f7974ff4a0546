#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PoseChanges.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <bit>

namespace {

constexpr int kSolverIterations = 16;
/// The share of an overlap that is undone in one step.
constexpr float kOverlapCorrection = 0.7f;
/// Bullet's pools grow on demand; its default size would cost every run several megabytes.
constexpr int kPooledPairs = 256;

/// Bullet's world without its own search for contacts, which ContactFinder has done beforehand.
class SolvingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void performDiscreteCollisionDetection() override {}
};

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

int DepthOf(const SceneObject& object)
{
    return object.parent() ? DepthOf(*object.parent()) + 1 : 0;
}

}  // namespace

struct PhysicsWorld::Solver {
    Solver()
    {
        dispatcher.setDispatcherFlags(0);  // one contact range for all, not one scaled to the bodies' empty shapes
        world.getSimulationIslandManager()->setSplitIslands(false);  // islands come from the unused broad phase
        btContactSolverInfo& info = world.getSolverInfo();
        info.m_numIterations = kSolverIterations;
        info.m_erp2 = kOverlapCorrection;
        // Overlaps of any depth are undone by moving the bodies, never by speeding them up.
        info.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    SolvingWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>()), contactFinder(solver->world) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(RigidBody& body)
{
    body.proxy = &bodies.emplace_back(body, ++lastBodySerial);
    solver->world.addRigidBody(&body.proxy->solverBody, 0, 0);
    index.BodiesChanged();
}

void PhysicsWorld::Remove(RigidBody& body)
{
    BodyProxy* proxy = std::exchange(body.proxy, nullptr);
    if (!proxy)
        return;
    solver->world.removeRigidBody(&proxy->solverBody);
    std::erase_if(movers, [proxy](const Mover& mover) { return mover.proxy == proxy; });
    isBlendedCurrent = false;
    bodies.remove_if([proxy](const BodyProxy& entry) { return &entry == proxy; });
    index.BodiesChanged();
}

const std::vector<BlendedPose>& PhysicsWorld::BlendedPoses()
{
    // Taking back a share of the last step, rather than blending stored poses, keeps what the game has written since.
    const float behind = 1.0f - Time::physicsBlend();
    // Asked many times a frame, it comes to the same while the steps, the share, the bodies and their poses stay.
    const auto isDynamic = [](const Mover& mover) { return !mover.body->isKinematic(); };
    if (isBlendedCurrent && blendedPoseChanges == PoseChanges::count() &&
        std::bit_cast<std::uint32_t>(blendedBehind) == std::bit_cast<std::uint32_t>(behind) &&
        blendedKinematicChanges == kinematicChanges) {
        return blended;
    }
    // A body that the last step did not turn has no turn at all, and its share of none is the same for every one.
    const Quat unturned = Slerp(Quat(), Quat().inverse(), behind);
    std::vector<BlendedPose>& poses = blended;
    poses.clear();
    for (const Mover& mover : movers) {
        if (isDynamic(mover)) {
            const BodyProxy* proxy = mover.proxy;
            const SceneObject& object = proxy->body.object();
            const Quat back = proxy->turned ? Slerp(Quat(), proxy->turn.inverse(), behind) : unturned;
            poses.push_back({&object, object.position() - proxy->shift * behind, back * object.rotation()});
        }
    }
    isBlendedCurrent = true;
    blendedPoseChanges = PoseChanges::count();
    blendedBehind = behind;
    blendedKinematicChanges = kinematicChanges;
    return poses;
}

void PhysicsWorld::StepPhysics()
{
    isBlendedCurrent = false;
    Simulate(Time::kPhysicsStep);
    contactFinder.Record(contacts);
    MoveObjects();
    FindOverlaps();
    overlaps.Report();
    contacts.Report();
}

void PhysicsWorld::Simulate(float step)
{
    index.Refresh();
    for (BodyProxy& proxy : bodies)
        proxy.BeginStep(step);
    jointSet.BeginStep(solver->world, step);
    for (BodyProxy& proxy : bodies)
        proxy.LoadVelocities(step);
    contactFinder.Update(index);
    solver->world.stepSimulation(step, 0);
    jointSet.EndStep(solver->world);
}

void PhysicsWorld::MoveObjects()
{
    isBlendedCurrent = false;
    movers.clear();
    for (BodyProxy& proxy : bodies) {
        if (proxy.isDynamic()) {
            proxy.ReadResult(index);
            movers.push_back({DepthOf(proxy.body.object()), proxy.serial, &proxy, &proxy.body});
        }
    }
    std::sort(movers.begin(), movers.end(), [](const Mover& a, const Mover& b) {
        return std::pair(a.depth, a.serial) < std::pair(b.depth, b.serial);
    });
    for (const Mover& mover : movers)
        mover.proxy->MoveObject();
}

void PhysicsWorld::FindOverlaps()
{
    for (const ColliderIndex::Pair& pair : index.FindPairs(ColliderIndex::PairKind::Trigger))
        if (ShapeTests::Overlap(pair.first->placed(), pair.second->placed()))
            overlaps.Record(pair);
}
