/*
 * Plays character animations from the number pad, for trying them out. A key picks the entry of
 * testsInputs at its position, and Run calls the matching method on the current state of the
 * virus, if there is one, or else of the character. Tests that Run does not know go on to
 * RunOnVirus, for a virus only.
 */
#include "frontend/tools/AnimatorLaunchTest.h"

#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "creatures/virus/VirusStates.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/input/Input.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"

namespace {

constexpr std::size_t kKeys = 9;
constexpr float kDuration = 1;  // seconds of a stun or a laugh

// Null when there is no level or when no creature in it is in the Spawned state.
Ref<ZupletPS4> FirstWalker()
{
    const Ref<GameState> level = LevelCommon::gameState();
    if (!level)
        return nullptr;
    const auto walkers = level->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned);
    return walkers.empty() ? nullptr : walkers.front();
}

}  // namespace

void AnimatorLaunchTest::Describe(Fields<AnimatorLaunchTest>& fields)
{
    fields.Add("testsInputs", &AnimatorLaunchTest::testsInputs);
}

void AnimatorLaunchTest::OnBegin()
{
    characterStates = GetComponentInChildren<CharacterStates>();
    virusStates = GetComponentInChildren<VirusStates>();
}

void AnimatorLaunchTest::OnFrame()
{
    // With four tests, Keypad1 to Keypad4 run entries 0 to 3 and the other keys do nothing.
    // Counting up from Keypad1 relies on consecutive key codes.
    for (std::size_t i = 0; i < std::min(testsInputs.size(), kKeys); ++i)
        if (Input::KeyDown(static_cast<KeyCode>(static_cast<std::size_t>(KeyCode::Keypad1) + i)))
            Run(testsInputs[i]);
}

void AnimatorLaunchTest::Run(CharacterTestType test) const
{
    using enum CharacterTestType;
    // Looked up at each press, so the call reaches the state that is current now. OnBegin must
    // have found at least one of the two components.
    CharacterState& state = *(virusStates ? *virusStates : *characterStates).currentState;
    switch (test) {
    case Walk: return state.walk();
    case Idle: return state.idle();
    case Ouch: return state.ouch();
    case Stunned: return state.stunt(kDuration);
    case Jump: return state.jump({0, 2, 0});
    case Win:
    // Win passes true and Lose false.
    case Lose: return state.gameFinished(test == Win);
    default:
        if (virusStates)
            RunOnVirus(test, state);
    }
}

void AnimatorLaunchTest::RunOnVirus(CharacterTestType test, CharacterState& state)
{
    using enum CharacterTestType;
    switch (test) {
    case Dance: return state.dance();
    case StopStunned: return state.stopStunt();
    case Angry: return state.angry();
    case Laugh: return state.laugh(kDuration);
    case stopLaugh: return state.stopLaugh();
    case Alert:
        // An alert needs a creature to be about, so without one the key does nothing.
        if (const Ref<ZupletPS4> zuplet = FirstWalker())
            state.alert(zuplet);
        return;
    case Die: return state.die({.explode = true});
    default: return;
    }
}
