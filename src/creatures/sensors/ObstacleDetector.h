#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <vector>

class Character;

/// Feels for walls ahead of and behind a creature, with a box that starts at its skin.
class ObstacleDetector final : public Component {
public:
    /// What a query found, in storage that the detector keeps: valid until its next query.
    using Obstacles = std::span<const Ref<SceneObject>>;

    static void Describe(Fields<ObstacleDetector>& fields);

    Obstacles getObstaclesInFront(Vec3 forwardDirection, bool hasFloor) const;
    Obstacles getObstaclesBehind(Vec3 backwardDirection, bool hasFloor) const;
    Obstacles getObstaclesInDir(Vec3 forwardDirection, float minDistaceToSomeone, bool hasFloor) const;
    Obstacles getObstaclesInOffset(Vec3 offset, Vec3 forwardDir, Vec3 halfExtents, bool hasFloor) const;

private:
    bool ObstacleIsValid(const Collider& collider) const;

    Ref<Character> character;
    LayerMask onPathLayerMask, noFloorLayerMask;
    float boxWide = 0.6f;
    float boxHeight = 0.75f;
    float boxYOffset = 0.55f;
    float minDistaceToObstacleInFront = 1;
    float minDistaceToObstacleBehind = 1.5f;
    // Kept from one query to the next, so that a walking step allocates nothing.
    mutable std::vector<Ref<SceneObject>> found;
};
