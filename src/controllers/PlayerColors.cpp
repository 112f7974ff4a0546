/*
 * Binds the colours and trap materials to keys of the same names in the asset's data, so a key
 * renamed here must be renamed there too.
 */
#include "controllers/PlayerColors.h"

#include "engine/render/Material.h"

void PlayerColors::Describe(Fields<PlayerColors>& fields)
{
    fields.Add("_ClientColors", &PlayerColors::_ClientColors);
    fields.Add("_ClientAddColor", &PlayerColors::_ClientAddColor);
    fields.Add("_trapMaterials", &PlayerColors::_trapMaterials);
    fields.Add("_trapLighterMaterials", &PlayerColors::_trapLighterMaterials);
    fields.Add("_trapDarkerMaterials", &PlayerColors::_trapDarkerMaterials);
    fields.Add("_trapEffectMaterials", &PlayerColors::_trapEffectMaterials);
}
