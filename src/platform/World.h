#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "engine/data/Asset.h"

class PostProfile;
class StickerData;

/// A group of levels with its own creatures, stickers and look.
class World final : public Asset {
public:
    /// Saves hold these numbers.
    enum class WorldID {
        Light = 0,
        Dark = 1,
        Heat = 2,
        Cold = 3,
        Move = 4,
        Still = 5,
        MoveTimeAttack = 6,
        Move360 = 7
    };

    static void Describe(Fields<World>& fields);

    ZupletFamilySubType type{};
    WorldID worldID{};
    int seedsToUnlock = 10;
    std::vector<std::string> levels;                     // scene names; an empty one is a gap
    std::vector<std::shared_ptr<StickerData>> stickers;  // by ZupletShape
    std::shared_ptr<PostProfile> postProcessingProfile;
    std::vector<Color> colorPalette;  // of the new-sticker screen
};
