/*
 * Binds the field names of the album's assets to their members, one description for an entry and
 * one for the list that holds the entries, so the strings must match the data.
 */
#include "platform/AssetData.h"

#include "engine/render/Sprite.h"

void AssetData::Describe(Fields<AssetData>& fields)
{
    fields.Add("nameIds", &AssetData::nameIds);
    fields.Add("descriptionIds", &AssetData::descriptionIds);
    fields.Add("image", &AssetData::image);
    fields.Add("border", &AssetData::border);
    fields.Add("background", &AssetData::background);
    fields.Add("albumNumberOffset", &AssetData::albumNumberOffset);
    fields.Add("albumNumberOffsetApp", &AssetData::albumNumberOffsetApp);
}

void AssetDataDictionary::Describe(Fields<AssetDataDictionary>& fields)
{
    fields.Add("defs", &AssetDataDictionary::defs);
}
