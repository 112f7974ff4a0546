/*
 * Adds the mixer and sound source types to a registry.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/SoundSource.h"

void RegisterAudio(Registry& registry)
{
    registry.Add<Mixer>();
    registry.Add<SoundSource>();
}
