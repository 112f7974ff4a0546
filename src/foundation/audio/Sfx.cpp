/*
 * Registers a sound's clip and its playback settings under names that match the members, with the
 * settings nested as one group under `_props`.
 */
#include "foundation/audio/Sfx.h"

void Sfx::SfxProps::Describe(Fields<SfxProps>& fields)
{
    fields.Add("_loop", &SfxProps::_loop);
    fields.Add("_randomPitched", &SfxProps::_randomPitched);
    fields.Add("_spatialBlended", &SfxProps::_spatialBlended);
    fields.Add("_checkConsecutiveSfx", &SfxProps::_checkConsecutiveSfx);
    fields.Add("_maxVolume", &SfxProps::_maxVolume);
    fields.Add("_minPitch", &SfxProps::_minPitch);
    fields.Add("_maxPitch", &SfxProps::_maxPitch);
    fields.Add("_minDistance", &SfxProps::_minDistance);
    fields.Add("_maxDistance", &SfxProps::_maxDistance);
    fields.Add("_attenuationCurveXY", &SfxProps::_attenuationCurveXY);
    fields.Add("_attenuationCurveZ", &SfxProps::_attenuationCurveZ);
    // Counts only together with `_checkConsecutiveSfx`. With the defaults of 2 and 0.2, a third
    // copy is refused while two others are less than 0.2 seconds in.
    fields.Add("_maxSameSfx", &SfxProps::_maxSameSfx);
    fields.Add("_sameSfxTimeThrehold", &SfxProps::_sameSfxTimeThrehold);
}

void Sfx::Describe(Fields<Sfx>& fields)
{
    fields.Add("_audioClip", &Sfx::_audioClip);
    fields.Add("_props", &Sfx::_props);
}
