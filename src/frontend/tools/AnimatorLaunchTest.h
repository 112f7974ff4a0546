#pragma once

#include "engine/scene/Component.h"

class CharacterState;
class CharacterStates;
class VirusStates;

enum class CharacterTestType {
    Walk,
    Idle,
    Ouch,
    Dance,
    Stunned,
    StopStunned,
    Jump,
    Angry,
    Laugh,
    stopLaugh,
    Alert,
    Die,
    Win,
    Lose
};

/// For trying animations out: the keypad's 1 to 9 each send one event to the creature or virus below.
class AnimatorLaunchTest final : public Component {
public:
    static void Describe(Fields<AnimatorLaunchTest>& fields);

    void OnBegin() override;
    void OnFrame() override;

private:
    void Run(CharacterTestType test) const;
    static void RunOnVirus(CharacterTestType test, CharacterState& state);

    std::vector<CharacterTestType> testsInputs;
    Ref<CharacterStates> characterStates;
    Ref<VirusStates> virusStates;
};
