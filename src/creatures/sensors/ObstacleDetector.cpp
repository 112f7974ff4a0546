/*
 * Places a box ahead of or behind the creature and lists the objects whose colliders overlap it.
 * The front and back queries differ only in their reach; both go through `getObstaclesInDir`,
 * which shapes the box, and `getObstaclesInOffset`, which runs the overlap and filters it. They
 * share one result list, so the front result must be used before asking for the back.
 */
#include "creatures/sensors/ObstacleDetector.h"

#include "creatures/Character.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

void ObstacleDetector::Describe(Fields<ObstacleDetector>& fields)
{
    fields.Add("character", &ObstacleDetector::character);
    fields.Add("onPathLayerMask", &ObstacleDetector::onPathLayerMask);
    fields.Add("noFloorLayerMask", &ObstacleDetector::noFloorLayerMask);
    fields.Add("boxWide", &ObstacleDetector::boxWide);
    fields.Add("boxHeight", &ObstacleDetector::boxHeight);
    fields.Add("boxYOffset", &ObstacleDetector::boxYOffset);
    fields.Add("minDistaceToObstacleInFront", &ObstacleDetector::minDistaceToObstacleInFront);
    fields.Add("minDistaceToObstacleBehind", &ObstacleDetector::minDistaceToObstacleBehind);
}

ObstacleDetector::Obstacles ObstacleDetector::getObstaclesInFront(Vec3 forwardDirection, bool hasFloor) const
{
    return getObstaclesInDir(forwardDirection, minDistaceToObstacleInFront, hasFloor);
}

ObstacleDetector::Obstacles ObstacleDetector::getObstaclesBehind(Vec3 backwardDirection, bool hasFloor) const
{
    return getObstaclesInDir(backwardDirection, minDistaceToObstacleBehind, hasFloor);
}

ObstacleDetector::Obstacles ObstacleDetector::getObstaclesInDir(Vec3 forwardDirection, float minDistaceToSomeone,
                                                                bool hasFloor) const
{
    // Flattened, so the box stays level when the creature heads up or down a slope.
    const Vec3 forward = forwardDirection.WithY(0).normalized();
    const float skin =
        character->object().localScale().x * character->GetComponent<CapsuleCollider>()->radius() + 0.001f;
    // The reach is measured from the creature's position and must exceed `skin`. With a radius of
    // 0.3, a scale of 1 and a reach of 1, `skin` is 0.301 and `depth` 0.699, so the box spans
    // 0.301 to 1.
    const float depth = minDistaceToSomeone - skin;
    const Vec3 offset = forward * (skin + depth / 2) + object().up() * boxYOffset;
    return getObstaclesInOffset(offset, forward, Vec3{boxWide, boxHeight, depth} / 2, hasFloor);
}

ObstacleDetector::Obstacles ObstacleDetector::getObstaclesInOffset(Vec3 offset, Vec3 forwardDir, Vec3 halfExtents,
                                                                   bool hasFloor) const
{
    const LayerMask mask = hasFloor ? onPathLayerMask : noFloorLayerMask;
    found.clear();
    for (Collider* collider :
         Physics::OverlapBox(position() + offset, halfExtents, Quat::LookRotation(forwardDir), mask))
        if (ObstacleIsValid(*collider))
            found.emplace_back(collider->object());
    return found;
}

bool ObstacleDetector::ObstacleIsValid(const Collider& collider) const
{
    // Whatever is no creature counts as an obstacle. The creature itself does not, nor does
    // another one whose current platform is an elevator.
    const Ref<Character> other = collider.GetComponent<Character>();
    return !other || (other != character && other->_currentPlatformType != PlatformType::Elevator);
}
