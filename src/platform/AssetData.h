#pragma once

#include "engine/data/Asset.h"

class Sprite;

/// An entry of the album: a sticker or a trophy.
class AssetData : public Asset {
public:
    static void Describe(Fields<AssetData>& fields);

    std::string nameIds;  // a term, like the description
    std::string descriptionIds;
    std::shared_ptr<Sprite> image;
    std::shared_ptr<Sprite> border;
    std::shared_ptr<Sprite> background;
    Vec2 albumNumberOffset;
    Vec2 albumNumberOffsetApp;  // in the album on the phone
};

/// The entries of one album.
class AssetDataDictionary final : public Asset {
public:
    static void Describe(Fields<AssetDataDictionary>& fields);

    std::vector<std::shared_ptr<AssetData>> defs;
};
