#pragma once

#include "traps/items/ZupletItem.h"

class AnimatorControllerWrapper;
class LevelCamera;
class RandomSfx;

/// One of the three seeds of a level, which counts as soon as a Zuplet touches it.
class Seed final : public ZupletItem {
public:
    static void Describe(Fields<Seed>& fields);

    void OnCreate() override;
    void EvaluateCatch(Collider& other, const std::shared_ptr<AudioClip>& catchedSfx) override;

    /// Flies its sparks to the HUD. The level's camera configuration sets it.
    Ref<LevelCamera> levelCamera;

private:
    std::shared_ptr<RandomSfx> collectedSfx;
    Ref<AnimatorControllerWrapper> _animator;
};
