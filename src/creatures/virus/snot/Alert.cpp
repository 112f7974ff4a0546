/*
 * Holds the alert animation from the sighting until the alert volume reports that something has
 * left it, and then idles. The subscription lasts exactly as long as the state is active, so the
 * virus does not react to such reports in other states.
 */
#include "creatures/virus/snot/Alert.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/virus/snot/VirusSnotZupletDetector.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

Event<Ref<ZupletPS4>>& Alert::outOfSightEvent() const
{
    // Only the alert volume counts; leaving the shorter-lived business of the shoot volume does
    // not end the state.
    return GetComponentInParents<VirusSnot>()->alertZupletDetector->onZupletOutOfSightEvent;
}

void Alert::OnActivate()
{
    animator().SetTrigger(HashZuplets::_hashAlertStart);
    animator().SetBool(HashZuplets::_hashAlert, true);
    outOfSightEvent().Subscribe(this, &Alert::OnZupletOutOfSight);
}

void Alert::OnDeactivate()
{
    animator().SetBool(HashZuplets::_hashAlert, false);
    outOfSightEvent().UnsubscribeAll(this);
    zupletDetected = nullptr;
}

void Alert::OnZupletOutOfSight()
{
    character().currentState().idle();
}

void Alert::idle()
{
    characterStates->doIdle();
}
