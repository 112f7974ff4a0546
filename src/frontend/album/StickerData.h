#pragma once

#include "platform/AssetData.h"
#include "platform/World.h"

/// The sticker that a world gives for rescuing creatures of one shape.
class StickerData final : public AssetData {
public:
    static void Describe(Fields<StickerData>& fields)
    {
        fields.Inherit<AssetData>();
        fields.Add("world", &StickerData::world);
        fields.Add("zupletShape", &StickerData::zupletShape);
    }

    World::WorldID world{};  // not the asset, which owns its stickers
    ZupletShape zupletShape{};
};
