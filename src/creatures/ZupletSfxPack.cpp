/*
 * Makes the voice's clip list available to data by name.
 */
#include "creatures/ZupletSfxPack.h"

#include "engine/audio/AudioClip.h"

void ZupletSfxPack::Describe(Fields<ZupletSfxPack>& fields)
{
    fields.Add("_audioClips", &ZupletSfxPack::_audioClips);
}
