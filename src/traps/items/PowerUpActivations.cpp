/*
 * Decides frame by frame when the power-ups are on show. Each OnFrame acts only while the level is
 * in its playing substate, and compares `itemState` with the living viruses, the level timer or
 * the need for an extra life. Changes go through the spawn, enable and disable calls of the base
 * class, and the CatchItem overrides leave behind the state that later frames act on.
 */
#include "traps/items/PowerUpActivations.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/time/Timer.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/substates/PlayingSubstate.h"
#include "traps/items/PowerUp.h"

namespace {

bool IsLevelInPlay()
{
    return static_cast<bool>(LevelCommon::currentSubstate().As<PlayingSubstate>());
}

bool IsAnyVirusAlive()
{
    return LevelCommon::gameState()->virusInGameManager->GetNumVirusesAlive() > 0;
}

}  // namespace

void PowerUpActivationAntivirus::OnFrame()
{
    if (IsLevelInPlay() && itemState != ItemState::Disabled && !IsAnyVirusAlive())
        DisableItem();
}

void PowerUpActivationExtraLife::Describe(Fields<PowerUpActivationExtraLife>& fields)
{
    fields.Inherit<ItemActivationBase>();
    fields.Add("spawnDelay", &PowerUpActivationExtraLife::spawnDelay);
}

void PowerUpActivationExtraLife::OnFrame()
{
    const Ref<PlayingSubstate> playing = LevelCommon::playingSubstate();
    if (!playing || itemState == ItemState::Disabled)
        return;
    const bool isNeeded = playing->canAddExtraLife();
    // The handle keeps one spawn pending at a time; without that check, each frame of the delay
    // would start another routine.
    if (isNeeded && !isOnShow() && !pendingSpawn.isRunning())
        pendingSpawn = StartRoutine(CoDelayedSpawn(spawnDelay));
    else if (!isNeeded && isOnShow())
        DisableItem();
}

void PowerUpActivationExtraTime::OnFrame()
{
    if (!IsLevelInPlay())
        return;
    const PowerUp& powerUp = *item.As<PowerUp>();
    // With `maxTimeToSpawn` at 30, the item stays hidden at 31 seconds left and spawns at 30.
    if (itemState == ItemState::Enabled && LevelCommon::gameState()->_levelTimer->time <= powerUp.maxTimeToSpawn) {
        SpawnItem();
    } else if (itemState == ItemState::Catched) {
        if (respawnTimeAccumulator < powerUp.respawnTime)
            respawnTimeAccumulator += Time::delta();
        else
            SpawnItem();
    }
}

void PowerUpActivationExtraTime::CatchItem(Ref<ZupletPS4> grabber)
{
    ItemActivationBase::CatchItem(grabber);
    // Without the reset, the accumulator would still be full from the previous wait, and a second
    // catch would bring the item back at once.
    respawnTimeAccumulator = 0;
}

void PowerUpActivationHammer::Describe(Fields<PowerUpActivationHammer>& fields)
{
    fields.Inherit<ItemActivationBase>();
    fields.Add("respawnDelay", &PowerUpActivationHammer::respawnDelay);
}

void PowerUpActivationHammer::OnFrame()
{
    if (!IsLevelInPlay())
        return;
    if (itemState == ItemState::Disabled) {
        if (IsAnyVirusAlive())
            EnableItem();
    } else if (!IsAnyVirusAlive()) {
        DisableItem();
    } else if (bKeeping && !(keeper && keeper->activeInHierarchy())) {
        // Cleared before the wait starts, so that one catch leads to one respawn; left set, it
        // would start a new routine every frame.
        bKeeping = false;
        keeper = nullptr;
        StartRoutine(CoDelayedSpawn(respawnDelay));
    }
}

void PowerUpActivationHammer::CatchItem(Ref<ZupletPS4> grabber)
{
    ItemActivationBase::CatchItem(grabber);
    keeper = grabber ? &grabber->object() : nullptr;
    bKeeping = true;
}
