#pragma once

#include "creatures/ZupletSfxPack.h"
#include "creatures/visuals/CharacterFX.h"
#include "foundation/audio/Sfx.h"

class Animator;
class GridShadingController;

/// Adds a Zuplet's face and voice to the creature effects.
class ZupletFX : public CharacterFX {
public:
    static void Describe(Fields<ZupletFX>& fields);

    /// Plays that state of the face animator, if it has one.
    void SetFace(std::string_view faceName, bool randomFrame);
    void PlayZupletSfx(ZupletSfxType type, bool loop);

    // Called by animations.
    void ExitAnimationFinished() { onExitAnimationFinishedEvent(); }
    void ActivateRenderers(int how);
    void Disappear();
    void Appear();
    void EnableShadow(bool how);

    std::shared_ptr<ZupletSfxPack> sfxPack;
    Event<> onExitAnimationFinishedEvent;

protected:
    void InitFxAnimationEvents() override;

private:
    Ref<Animator> faceAnimator;
    Ref<GridShadingController> gridShadingController;
    Ref<SceneObject> shadow;
    std::shared_ptr<Sfx> voice = std::make_shared<Sfx>();  // the sound being started, made once
};

/// The effects of a Zuplet outside a level, which may also be born.
class ZupletMenuFX final : public ZupletFX {
public:
    static void Describe(Fields<ZupletMenuFX>& fields);

    /// Called by the birth animation.
    void OnBornAndTouchFloor() { onBornAndTouchFloorEvent(); }

    Event<> onBornAndTouchFloorEvent;
};
