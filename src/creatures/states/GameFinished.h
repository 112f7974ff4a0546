#pragma once

#include "creatures/CharacterState.h"

/// Cheering or despairing at the end of a level.
class GameFinished : public CharacterState {
public:
    void Init() override;
    void OnActivate() override;

    void dance() override {}
    void stunt(float) override {}
    void jump(Vec3) override {}
    void jumpTo(Vec3, float) override {}
    void eat(Ref<ZupletPS4>, bool) override {}
    void startVirusEvent() override {}
    void angry() override {}

    /// The creature's own result.
    bool win = false;
};
