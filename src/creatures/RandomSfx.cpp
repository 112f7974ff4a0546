/*
 * Draws a random clip from a list that comes from data, and remembers the last one drawn.
 */
#include "creatures/RandomSfx.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

void RandomSfx::Describe(Fields<RandomSfx>& fields)
{
    fields.Add("_audioClips", &RandomSfx::_audioClips);
    fields.Add("_canRepeat", &RandomSfx::_canRepeat);
}

std::shared_ptr<AudioClip> RandomSfx::Pick()
{
    // An empty list leaves `lastClip` as it was.
    if (_audioClips.empty())
        return nullptr;
    lastClip = _audioClips[Random::Index(_audioClips.size())];
    return lastClip;
}
