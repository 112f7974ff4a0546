/*
 * Binds the settings of a power-up to names. One flat list serves all types, so a hammer carries
 * `maxTimeToSpawn` too, though it is the extra-time activation that reads it.
 */
#include "traps/items/PowerUp.h"

#include "engine/audio/AudioClip.h"
#include "foundation/interpolation/SplinePath.h"

void PowerUp::Describe(Fields<PowerUp>& fields)
{
    fields.Add("powerUpType", &PowerUp::powerUpType);
    fields.Add("powerUpCatchAudio", &PowerUp::powerUpCatchAudio);
    fields.Add("value", &PowerUp::value);
    fields.Add("maxTimeToSpawn", &PowerUp::maxTimeToSpawn);
    fields.Add("respawnTime", &PowerUp::respawnTime);
    fields.Add("prop", &PowerUp::prop);
    fields.Add("teleportT", &PowerUp::teleportT);
    fields.Add("spline", &PowerUp::spline);
}
