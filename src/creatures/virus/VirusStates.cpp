/*
 * Turns requests made to a virus into changes of state. Where a state needs data, such as the
 * Zuplet to eat or the seconds to laugh, the request writes it into that state object first and
 * then calls setState, since activation may read it. A stun is the exception and gets its time
 * after the change.
 */
#include "creatures/virus/VirusStates.h"

#include "creatures/Character.h"
#include "creatures/states/Laughing.h"
#include "creatures/states/Ouching.h"
#include "creatures/states/Stunned.h"
#include "creatures/virus/snot/Alert.h"
#include "creatures/virus/states/Eating.h"
#include "foundation/effects/GridShadingController.h"

void VirusStates::Describe(Fields<VirusStates>& fields)
{
    fields.Inherit<CharacterStates>();
    fields.Add("eating", &VirusStates::eating);
    fields.Add("angry", &VirusStates::angry);
    fields.Add("virusEvent", &VirusStates::virusEvent);
    fields.Add("laughing", &VirusStates::laughing);
    fields.Add("alert", &VirusStates::alert);
}

void VirusStates::OnBegin()
{
    CharacterStates::OnBegin();
    // It need not be one of the children.
    eating->Init();
}

void VirusStates::doOuch()
{
    // The ouching state only lends its duration here; the state that is entered is stunned.
    doStunned(ouching.As<Ouching>()->stunDuration);
}

void VirusStates::doStunned(float freezeDuration)
{
    // With 1.2 seconds left, a new stun of 2 makes 3.2, and the state is not entered again. Once
    // the time has run out, the stun starts afresh.
    if (currentState == stunned && stunned->timeStunned > 0) {
        stunned->timeStunned += freezeDuration;
    } else {
        // The time is written after the change, so it holds whatever activation did to it.
        setState(stunned);
        stunned->timeStunned = freezeDuration;
    }

    if (const Ref<GridShadingController> shading = character->gridShadingController) {
        // The shading follows the whole time left, including what was just added.
        shading->stunnedConfig.loopTime = stunned->timeStunned;
        shading->Shade(shading->stunnedConfig, 0);
    }
}

void VirusStates::doJump(Vec3 velocity)
{
    // Nothing would bring a flier down again.
    if (!character->canFly())
        CharacterStates::doJump(velocity);
}

void VirusStates::doEatZuplet(Ref<ZupletPS4> zuplet, bool bKill)
{
    // Leaving the state forgets the last meal, so that has to come first when it is eating already.
    eating->object().SetActive(false);
    // Both fields must be in place before setState, because the activation of Eating and of
    // Shooting chooses by bKill and calls the Zuplet.
    eating->_zupletEaten = zuplet;
    eating->bKill = bKill;
    setState(eating);
}

void VirusStates::doLaugh(float seconds)
{
    // Requests add up: 2 seconds on top of 1.5 in the timer make 3.5.
    laughing->timerLaugh += seconds;
    setState(laughing);
}

void VirusStates::stopLaugh()
{
    // No state changes here; only the timer is emptied.
    laughing->timerLaugh = 0;
}

void VirusStates::doAlert(Ref<ZupletPS4> zuplet)
{
    alert->zupletDetected = zuplet;
    setState(alert);
}
