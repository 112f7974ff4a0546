#pragma once

#include "engine/audio/AudioClip.h"

/// A sound effect: a clip, and how to play it.
class Sfx final : public Asset {
public:
    struct SfxProps {
        static void Describe(Fields<SfxProps>& fields);

        bool _loop = false;
        bool _randomPitched = false;
        bool _spatialBlended = false;
        /// Refuses the sound while `_maxSameSfx` copies of it are less than `_sameSfxTimeThrehold` seconds in.
        bool _checkConsecutiveSfx = false;
        float _maxVolume = 1;
        float _minPitch = 1;
        float _maxPitch = 1;
        // Every effect plays flat, so these four change nothing that is heard.
        Vec3 _minDistance{1, 1, 1};
        Vec3 _maxDistance{100, 100, 200};
        Curve _attenuationCurveXY = Curve::Linear(0, 0, 1, 1);
        Curve _attenuationCurveZ = Curve::Linear(0, 0, 1, 1);
        int _maxSameSfx = 2;
        float _sameSfxTimeThrehold = 0.2f;
    };

    static void Describe(Fields<Sfx>& fields);

    std::shared_ptr<AudioClip> _audioClip;
    SfxProps _props;
};
