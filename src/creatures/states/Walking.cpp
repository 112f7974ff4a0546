/*
 * Moves the creature along its path once per physics step, and keeps the animator and the dust in
 * line with whether it really moved. The path finder's update can itself change the state, so the
 * rest of the step runs only if this state is still current. Leaving stops the path finder, the
 * walk animation and the dust.
 */
#include "creatures/states/Walking.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/sensors/FloorDetector.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Walking::Describe(Fields<Walking>& fields)
{
    fields.Inherit<CharacterState>();
    fields.Add("walkEmitter", &Walking::walkEmitter);
}

// Not left until the first entry: a creature that never walks still lands.
void Walking::Init()
{
    animator().SubscribeBehaviourEvent("LandWalk", BehaviourEvent::StateEnter,
                                       {this, [this] { animator().SetBool(HashZuplets::_hashLandWalk, false); }});
}

void Walking::OnActivate()
{
    animator().SetBool(HashZuplets::_hashWalk, true);
    animator().SetBool(HashZuplets::_hashLandHard, false);
    // Assumes movement before the first update has reported any; if there is none, that step stops
    // the dust again.
    RaiseDust(true);
}

void Walking::OnDeactivate()
{
    pathFinder().StopWalking();
    animator().SetBool(HashZuplets::_hashWalk, false);
    RaiseDust(false);
}

void Walking::OnPhysicsStep()
{
    const bool moving = pathFinder().update();
    // Reaching a waypoint may have led into a tube or a cabin.
    if (!isCurrent())
        return;

    const Ref<FloorDetector> floor = character()._floorDetector;
    const bool isOnPath = floor && floor->_currPlatformType == PlatformType::Path;
    animator().SetBool(HashZuplets::_hashWalk, moving);
    // A flyer counts as being on a path whatever is below it, and a walker without a detector does
    // not.
    animator().SetBool(HashZuplets::_hashIsInPathPlattform, isOnPath || character().canFly());
    CharacterState::OnPhysicsStep();
    RaiseDust(moving);
}

void Walking::RaiseDust(bool moving)
{
    // Stores the new value and compares the old one, so the emitter is touched only on a change:
    // after a stop, true, true, false gives one Play and one Stop. The value is kept even when
    // there is no emitter.
    if (std::exchange(wasWalking, moving) == moving || !walkEmitter)
        return;
    if (moving)
        walkEmitter->Play();
    else
        walkEmitter->Stop();
}

void Walking::idle()
{
    characterStates->doIdle();
}

void Walking::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}
