/*
 * Moves a creature between states by switching child objects off and on, with `setState` as the
 * one place where that happens. The `do...` transitions pick the target and, where the state needs
 * data, hand it over before the switch, since entering the state may use it. They are virtual and
 * call one another virtually, so a subclass that overrides one changes the others' path too.
 */
#include "creatures/CharacterStates.h"

#include "creatures/Character.h"
#include "creatures/HashZuplets.h"
#include "creatures/states/Dying.h"
#include "creatures/states/EnteringTeleport.h"
#include "creatures/states/GameFinished.h"
#include "creatures/states/Stunned.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

namespace {

std::string StateName(Ref<CharacterState> state)
{
    // The previous state is empty at the first transition, hence the fallback text.
    return state ? state->typeInfo()->name : "none";
}

}  // namespace

void CharacterStates::Describe(Fields<CharacterStates>& fields)
{
    fields.Add("character", &CharacterStates::character);
    fields.Add("appearingPipe", &CharacterStates::appearingPipe);
    fields.Add("idling", &CharacterStates::idling);
    fields.Add("walking", &CharacterStates::walking);
    fields.Add("ouching", &CharacterStates::ouching);
    fields.Add("jumping", &CharacterStates::jumping);
    fields.Add("falling", &CharacterStates::falling);
    fields.Add("landing", &CharacterStates::landing);
    fields.Add("enteringTeleport", &CharacterStates::enteringTeleport);
    fields.Add("stunned", &CharacterStates::stunned);
    fields.Add("enteringTube", &CharacterStates::enteringTube);
    fields.Add("gameFinished", &CharacterStates::gameFinished);
    fields.Add("dying", &CharacterStates::dying);
    fields.Add("_trace", &CharacterStates::_trace);
}

void CharacterStates::OnBegin()
{
    // Expects one state per child. A child without one is logged and skipped, and the rest are
    // still initialised.
    for (const Ref<SceneObject>& child : object().children())
        if (const auto state = child->GetComponent<CharacterState>())
            state->Init();
        else
            Log::Error("Missing state '{}' on {}", child->name(), character->name());
}

void CharacterStates::setState(Ref<CharacterState> characterState)
{
    if (changingState)
        Log::Warning("Zuplet was already changing state!");

    // The old state is switched off while it is still `currentState`, and the new one is switched
    // on once it has become `currentState`. Passing the state that is already current therefore
    // leaves and enters it again. The argument must not be empty.
    previousState = currentState;
    changingState = true;
    if (currentState)
        currentState->object().SetActive(false);
    currentState = characterState;
    characterState->object().SetActive(true);
    // Listeners run after both switches, so `currentState` is already the new state for them.
    onStateChangedEvent(previousState, characterState);
    if (_trace) {
        Log::Info("{}: State changed from {} to {}", character->name(), StateName(previousState),
                  StateName(characterState));
    }
    changingState = false;
}

void CharacterStates::doWalk()
{
    if (character->isStationary())
        doIdle();
    else
        setState(walking);
}

void CharacterStates::doIdle()
{
    setState(idling);
    character->_animatorWrapper->SetBool(HashZuplets::_hashWalk, false);
}

void CharacterStates::doOuch()
{
    setState(ouching);
    character->_animatorWrapper->SetTrigger(HashZuplets::_hashOuch);
}

void CharacterStates::doStunned(float /*freezeDuration*/)
{
    Log::Info("Forzamos state stunned");
    setState(stunned);
}

void CharacterStates::doJump(Vec3 velocity)
{
    // The jump state is current before the velocity is applied.
    setState(jumping);
    character->makeJump(velocity);
}

void CharacterStates::doFall()
{
    setState(falling);
}

void CharacterStates::doLand()
{
    setState(landing);
}

void CharacterStates::doGameFinished(bool win)
{
    gameFinished->win = win;
    setState(gameFinished);
}

void CharacterStates::doDying(const DyingConfig& dyingConfig)
{
    dying->dyingConfig = dyingConfig;
    setState(dying);
}

void CharacterStates::doEnterTeleport(Vec3 pos, Quat rot, float timeTeleport, Ref<SplinePath> spline)
{
    enteringTeleport->SetPosRotTime(pos, rot, timeTeleport, spline);
    setState(enteringTeleport);
}

void CharacterStates::doExitTeleport()
{
    // In any other state the cast comes back empty and nothing happens. The state itself is not
    // changed here.
    if (const auto teleporting = currentState.As<EnteringTeleport>())
        teleporting->ExitTeleportAnim();
}
