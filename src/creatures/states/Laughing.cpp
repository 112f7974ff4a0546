/*
 * Holds the creature still, with its path finder off, while `timerLaugh` counts down, and then
 * sends it walking. The timer is not filled in here: whoever starts the laugh has to set it, and
 * at zero the laugh ends on its first frame.
 */
#include "creatures/states/Laughing.h"

#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Laughing::OnActivate()
{
    animator().SetBool(HashZuplets::_hashLaugh, true);
    animator().SetBool(HashZuplets::_hashWalk, false);
    pathFinder().SetEnabled(false);
    rigidBody().SetVelocity({});
}

void Laughing::OnDeactivate()
{
    animator().SetBool(HashZuplets::_hashLaugh, false);
}

void Laughing::OnFrame()
{
    timerLaugh -= Time::delta();
    if (timerLaugh > 0)
        return;
    timerLaugh = 0;
    // Walking moves the creature through the path finder, so this comes before doWalk.
    pathFinder().SetEnabled(true);
    characterStates->doWalk();
}

void Laughing::gameFinished(bool win)
{
    characterStates->doGameFinished(win);
}
