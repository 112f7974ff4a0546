/*
 * Ties the field names of a world's data to its members, from the unlock cost and the levels to
 * the stickers and the look.
 */
#include "platform/World.h"

#include "engine/render/PostProcess.h"
#include "frontend/album/StickerData.h"

void World::Describe(Fields<World>& fields)
{
    fields.Add("type", &World::type);
    fields.Add("worldID", &World::worldID);
    fields.Add("seedsToUnlock", &World::seedsToUnlock);
    fields.Add("levels", &World::levels);
    fields.Add("stickers", &World::stickers);
    fields.Add("postProcessingProfile", &World::postProcessingProfile);
    fields.Add("colorPalette", &World::colorPalette);
}
