/*
 * Runs the descent: entry clears the landing flags and switches the floor detector on, each frame
 * looks for a creature underneath, and floorRecovered chooses between a hard landing and walking
 * on. The choice depends on the vertical speed and on the platform, and the animator's flags are
 * set to match it.
 */
#include "creatures/states/Falling.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/HashZuplets.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/sensors/CharacterDetector.h"
#include "creatures/sensors/FloorDetector.h"
#include "engine/physics/RigidBody.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void Falling::Describe(Fields<Falling>& fields)
{
    fields.Inherit<Airborne>();
    fields.Add("maxVelocityToHardLand", &Falling::maxVelocityToHardLand);
}

void Falling::OnActivate()
{
    animator().SetBool(HashZuplets::_hashFalling, true);
    animator().SetBool(HashZuplets::_hashLandHard, false);
    animator().SetBool(HashZuplets::_hashLandWalk, false);

    FloorDetector& floor = *character()._floorDetector;
    floor.SetEnabled(true);
    // A fall has to start without a floor, so one that is still held is given up before taking
    // off.
    if (floor._hasFloor) {
        Log::Error("Zuplet had floor when entered Falling state!!");
        floor.ForceLost();
    }
    TakeOff();
}

void Falling::OnFrame()
{
    if (const auto below = character()._characterDetector->GetZupletBellow(character().minDistanceToSomeoneBellow))
        character().OnCharacterBellow(*below);
}

void Falling::floorRecovered()
{
    animator().SetBool(HashZuplets::_hashFalling, false);
    // A Zuplet lands hard on an elevator because getting up is what starts its dance.
    const bool isBoarding = !character().isVirus() && character()._currentPlatformType == PlatformType::Elevator;
    // With the default limit of 9, touching down at -9.5 gives 9.5 > 9 and a hard landing, while
    // exactly -9 still walks on.
    if (std::abs(rigidBody().velocity().y) > maxVelocityToHardLand || isBoarding) {
        characterStates->doLand();
    } else {
        animator().SetBool(HashZuplets::_hashLandWalk, true);
        characterStates->doWalk();
    }

    // Drops the sideways speed from the air and leaves the vertical part alone.
    rigidBody().SetVelocity({0, rigidBody().velocity().y, 0});
    TouchDown();
    animator().SetBool(HashZuplets::_hashJumpHigh, false);
    pathFinder().bStopMoving = false;
}
