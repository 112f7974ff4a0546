#pragma once

#include "platform/AssetData.h"
#include "progression/Trophies.h"

/// A trophy as an entry of an album.
class TrophyData final : public AssetData {
public:
    static void Describe(Fields<TrophyData>& fields)
    {
        fields.Inherit<AssetData>();
        fields.Add("trophy", &TrophyData::trophy);
        fields.Add("type", &TrophyData::type);
    }

    Trophies trophy{};
    TrophyTypes type{};
};
