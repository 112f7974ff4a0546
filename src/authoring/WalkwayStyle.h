#pragma once

#include "engine/scene/SceneObject.h"

class Mesh;

/// What a walkway is built from. Each mesh fits one tile, with the middle of the walking surface at its origin.
class WalkwayStyle final : public Asset {
public:
    static void Describe(Fields<WalkwayStyle>& fields);

    void OnLoaded() override;

    /// Adds a tile with its underside. Tiles in the same place of the world always look the same.
    void AddTile(SceneObject& parent, Vec3 position, Vec3 along, float length, bool mayHaveTrim) const;

private:
    using Meshes = std::vector<std::shared_ptr<Mesh>>;

    Meshes tops;        // in turn, like a chessboard
    Meshes undersides;  // one at random
    Meshes trims;       // one at random, along either edge
    float trimChance = 0.4f;
};
