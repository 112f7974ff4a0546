/*
 * Keeps the walk flag set at the end of a level and, when `win` is false, has the virus explode as
 * its "lose_in" animation state is left.
 */
#include "creatures/virus/states/VirusGameFinished.h"

#include "creatures/Character.h"
#include "creatures/HashZuplets.h"
#include "creatures/virus/VirusExplode.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void VirusGameFinished::Describe(Fields<VirusGameFinished>& fields)
{
    fields.Inherit<GameFinished>();
    fields.Add("explodeShake", &VirusGameFinished::explodeShake);
}

void VirusGameFinished::OnActivate()
{
    GameFinished::OnActivate();
    animator().SetBool(HashZuplets::_hashWalk, true);
    if (!win)
        animator().ResubscribeBehaviourEvent("lose_in", BehaviourEvent::StateExit, {this, &VirusGameFinished::Burst});
}

void VirusGameFinished::Burst()
{
    VirusExplode& explosion = *character().GetComponent<VirusExplode>();
    explosion.CanExplode();
    explosion.Explode(explodeShake);
    // Comes last, because the explosion component used above belongs to the character.
    Destroy(character().object());
}
