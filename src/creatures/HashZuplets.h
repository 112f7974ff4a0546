/*
 * Turns animator names into 32-bit constants at compile time, so that calls such as `SetBool` and
 * `SetTrigger` pass a number and no string is hashed while the game runs. The quoted text is what
 * counts: it has to be the name that the animator uses, and a wrong one still compiles. The
 * constant's own name can be changed freely along with its uses. The `using` lines at the end let
 * code write `HashZuplets::` without the long namespace.
 */
#pragma once

#include "engine/core/NameHash.h"

namespace Vantor::RizadirUvovi::HashDictionary {

/// The parameters and states of the creatures' animators, as the hashes by which code addresses them.
struct HashZuplets {
    static constexpr std::int32_t _hashAngry = NameHash("angry");
    static constexpr std::int32_t _hashAppear = NameHash("appear");
    static constexpr std::int32_t _hashAlert = NameHash("alert");
    static constexpr std::int32_t _hashAlertStart = NameHash("alert_start");
    static constexpr std::int32_t _hashDisappear = NameHash("disappear");
    static constexpr std::int32_t _hashDisappeared = NameHash("disappeared");
    // Has capitals and no underscore, unlike its neighbours. The text is what gets hashed, so keep
    // it in step with the animator.
    static constexpr std::int32_t _hashDisappearPipe = NameHash("DisappearPipe");
    static constexpr std::int32_t _hashBeingEaten = NameHash("being_eaten");
    static constexpr std::int32_t _hashStunned = NameHash("stunned");
    static constexpr std::int32_t _hashCameraSelfie = NameHash("camera_selfie");
    static constexpr std::int32_t _hashCrushedFloor = NameHash("crushed_floor");
    // The capital H is in the constant's name only; the hashed text is all lower case.
    static constexpr std::int32_t _HashDrawnDead = NameHash("drawn_dead");
    static constexpr std::int32_t _hashDance = NameHash("dance");
    static constexpr std::int32_t _hashEnterTube = NameHash("enter_tube");
    static constexpr std::int32_t _hashEnterDoor = NameHash("enter_door");
    static constexpr std::int32_t _hashEatZuplet = NameHash("eat_zuplet");
    static constexpr std::int32_t _hashEating = NameHash("eating");
    static constexpr std::int32_t _hashExit = NameHash("exit");
    static constexpr std::int32_t _hashExitStun = NameHash("exit_stun");
    static constexpr std::int32_t _hashExitTube = NameHash("exit_tube");
    static constexpr std::int32_t _hashFalling = NameHash("falling");
    static constexpr std::int32_t _hashFallingDead = NameHash("falling_dead");
    static constexpr std::int32_t _hashHammerDead = NameHash("hammer_dead");
    static constexpr std::int32_t _hashHasFloor = NameHash("has_floor");
    static constexpr std::int32_t _hashHi = NameHash("hi");
    static constexpr std::int32_t _hashIdle = NameHash("idle");
    // The double t is part of the hashed text. Changing it here alone would give another number,
    // which the animator would not know.
    static constexpr std::int32_t _hashIsInPathPlattform = NameHash("is_in_path_plattform");
    static constexpr std::int32_t _hashJump = NameHash("jump");
    static constexpr std::int32_t _hashJumpMedium = NameHash("jump_medium");
    static constexpr std::int32_t _hashJumpHigh = NameHash("jump_high");
    static constexpr std::int32_t _hashLand = NameHash("land");
    static constexpr std::int32_t _hashLandHard = NameHash("land_hard");
    static constexpr std::int32_t _hashLandWalk = NameHash("land_walk");
    static constexpr std::int32_t _hashLaugh = NameHash("laugh");
    static constexpr std::int32_t _hashLose = NameHash("lose");
    static constexpr std::int32_t _hashLoseIn = NameHash("lose_in");
    static constexpr std::int32_t _hashNewZuplet = NameHash("new_zuplet");
    static constexpr std::int32_t _hashNonWalkableFloor = NameHash("non_walkable_floor");
    // `doOuch` fires this as a trigger, whereas `doIdle` clears `_hashWalk` as a bool. The hash
    // does not tell the two kinds apart, so the caller has to choose the matching method.
    static constexpr std::int32_t _hashOuch = NameHash("ouch");
    // The text has "powerup" as one word although the constant has two capitals, so don't derive
    // one from the other.
    static constexpr std::int32_t _hashPowerUpHammer = NameHash("powerup_hammer");
    static constexpr std::int32_t _hashStartCameraSelfie = NameHash("start_camera_selfie");
    static constexpr std::int32_t _hashShake = NameHash("shake");
    static constexpr std::int32_t _hashThanks = NameHash("thanks");
    static constexpr std::int32_t _hashTurn180 = NameHash("turn_180");
    static constexpr std::int32_t _hashVirusEvent = NameHash("virus_event");
    static constexpr std::int32_t _hashVirusEventAppear = NameHash("virus_event_appear");
    static constexpr std::int32_t _hashWalk = NameHash("walk");
    static constexpr std::int32_t _hashWin = NameHash("win");

    // Kept in a struct of its own, so the face names are reached as
    // `HashZuplets::HashFace::_hashFaceIdle`.
    struct HashFace {
        static constexpr std::int32_t _hashFaceIdle = NameHash("face_idle");
        static constexpr std::int32_t _hashFaceSleep = NameHash("face_sleep");
    };
};

struct HashCommon {
    static constexpr std::int32_t _hashNull = NameHash("");
};

}  // namespace Vantor::RizadirUvovi::HashDictionary

using Vantor::RizadirUvovi::HashDictionary::HashCommon;
using Vantor::RizadirUvovi::HashDictionary::HashZuplets;
