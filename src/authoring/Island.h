#pragma once

#include "authoring/IslandShape.h"
#include "engine/scene/Expander.h"

class RandomStream;

/// A floating island with scenery scattered over it, wherever that neither touches nor hides anything. It is only to
/// look at: nothing collides with it. docs/levels.md has the format.
class Island final : public Expander {
public:
    static void Describe(Fields<Island>& fields);

    void Expand() override;
    void Link() override;

private:
    void Scatter(const DataNode& kind, RandomStream& dice);
    /// What the scenery must not touch.
    std::vector<Bounds> FindObstacles() const;
    static bool IsBelowAnotherIsland(Vec3 point, std::span<const Ref<Island>> islands);

    std::shared_ptr<IslandStyle> style;
    DataNode tiles;
    DataNode holes;
    float cliff = 0.8f;
    float density = 1;
    int seed = 0;

    Footprint footprint;
    Ref<SceneObject> ground;
};
