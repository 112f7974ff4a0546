#pragma once

#include "creatures/ZupletSfxPack.h"
#include "engine/scene/SceneObject.h"

class RandomSfx;

/// Something that happens a moment after the body animator enters a state, if it is still in it by then.
struct FxAnimationEvent {
    static void Describe(Fields<FxAnimationEvent>& fields);

    std::string state;
    int initialFrame = 0;  // the delay, in thirtieths of a second
};

struct EffectAnimationEvent : FxAnimationEvent {
    static void Describe(Fields<EffectAnimationEvent>& fields);

    Ref<SceneObject> effectLauncher;  // named like the effect
    std::string child;                // where it appears, as a path from the animated object
};

struct FaceAnimationEvent : FxAnimationEvent {
    static void Describe(Fields<FaceAnimationEvent>& fields);

    std::string face;
    bool randomFrame = false;
};

struct SfxAnimationEvent : FxAnimationEvent {
    static void Describe(Fields<SfxAnimationEvent>& fields);

    std::shared_ptr<AudioClip> audioClip;
    bool bLoop = false;
};

struct SfxRandomAnimationEvent : FxAnimationEvent {
    static void Describe(Fields<SfxRandomAnimationEvent>& fields);

    std::shared_ptr<RandomSfx> audioRandomClips;
};

struct ZupletSfxAnimationEvent : FxAnimationEvent {
    static void Describe(Fields<ZupletSfxAnimationEvent>& fields);

    ZupletSfxType zupletSfx = ZupletSfxType::Hi;
};

/// The faces, effects and sounds that go with a creature's animations.
class FxAnimationEvents final : public Asset {
public:
    static void Describe(Fields<FxAnimationEvents>& fields);

    std::vector<FaceAnimationEvent> faceEvents;
    std::vector<EffectAnimationEvent> effectEvents;
    std::vector<SfxAnimationEvent> sfxEvents;
    std::vector<SfxRandomAnimationEvent> sfxRandomEvents;
    std::vector<ZupletSfxAnimationEvent> zupletSfxEvents;
};
