#pragma once

#include "platform/AssetData.h"
#include "platform/World.h"

/// The sticker that a world gives for rescuing creatures of one shape.
class StickerData final : public AssetData {
public:
    static void Describe(Fields<StickerData>& fields)
    {
        fields.Inherit<AssetData>();
        fields.Add("world", &StickerData::worldPath);
        fields.Add("zupletShape", &StickerData::zupletShape);
    }

    /// Null when it names none.
    std::shared_ptr<World> world() const { return worldPath.empty() ? nullptr : Content::Load<World>(worldPath); }

    ZupletShape zupletShape{};

private:
    std::string worldPath;  // not the asset, which owns its stickers
};
