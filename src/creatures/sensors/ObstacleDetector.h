#pragma once

#include "engine/scene/Component.h"

class Character;

/// Feels for walls ahead of and behind a creature, with a box that starts at its skin.
class ObstacleDetector final : public Component {
public:
    static void Describe(Fields<ObstacleDetector>& fields);

    bool HasObstacleInFront(Vec3 forwardDirection, bool hasFloor) const;
    bool HasObstacleBehind(Vec3 backwardDirection, bool hasFloor) const;

private:
    bool HasObstacleInDir(Vec3 forwardDirection, float minDistaceToSomeone, bool hasFloor) const;
    bool HasObstacleInOffset(Vec3 offset, Vec3 forwardDir, Vec3 halfExtents, bool hasFloor) const;
    bool ObstacleIsValid(const Collider& collider) const;

    Ref<Character> character;
    LayerMask onPathLayerMask, noFloorLayerMask;
    float boxWide = 0.6f;
    float boxHeight = 0.75f;
    float boxYOffset = 0.55f;
    float minDistaceToObstacleInFront = 1;
    float minDistaceToObstacleBehind = 1.5f;
};
