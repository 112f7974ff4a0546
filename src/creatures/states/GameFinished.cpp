/*
 * Shows the creature's result at the end of a level and takes it out of play. `win` has to be set
 * before activation, because OnActivate reads it to choose the animator's flag.
 */
#include "creatures/states/GameFinished.h"

#include "creatures/HashZuplets.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void GameFinished::Init()
{
    // Clears both flags once either animation has begun, so that neither is left set to start it
    // again.
    const auto clearResult = [this] {
        animator().SetBool(HashZuplets::_hashWin, false);
        animator().SetBool(HashZuplets::_hashLose, false);
    };
    animator().SubscribeBehaviourEvent("Win", BehaviourEvent::StateEnter, {this, clearResult});
    animator().SubscribeBehaviourEvent("lose_in", BehaviourEvent::StateEnter, {this, clearResult});
}

void GameFinished::OnActivate()
{
    animator().SetBool(win ? HashZuplets::_hashWin : HashZuplets::_hashLose, true);
    if (const auto zuplet = GetComponentInParents<ZupletPS4>())
        zuplet->PropActivate(false);
    character().OnGoingToBeRemoved(true, false, true);
    character().OrientateToCameraOnPath();
}
