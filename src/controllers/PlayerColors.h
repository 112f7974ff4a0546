#pragma once

#include "engine/data/Asset.h"
#include "engine/math/Color.h"

#include <array>

class Material;

/// What tells the four players apart: on their phones, their cards and their traps.
class PlayerColors final : public Asset {
public:
    /// Entry 0 is for a trap that nobody holds, entry `playerIndex + 1` for a player's.
    using TrapMaterials = std::array<std::shared_ptr<Material>, 5>;

    static void Describe(Fields<PlayerColors>& fields);

    const std::array<Color, 4>& ClientColors() const { return _ClientColors; }

    std::array<Color, 4> _ClientColors;
    Color _ClientAddColor;
    TrapMaterials _trapMaterials;
    TrapMaterials _trapLighterMaterials;
    TrapMaterials _trapDarkerMaterials;
    TrapMaterials _trapEffectMaterials;
};
