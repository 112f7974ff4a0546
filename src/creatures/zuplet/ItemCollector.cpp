/*
 * Turns contact with an item into the matching call on the Zuplet above this object. The item's
 * activation hears of the catch first, then the item's class decides the effect, and last the item
 * evaluates the catch and listeners are told. An antivirus goes through an event instead, which
 * ItemCollectorServer answers by freezing the viruses.
 */
#include "creatures/zuplet/ItemCollector.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"
#include "level/GameState.h"
#include "level/substates/GameSubstate.h"
#include "level/substates/GameSubstates.h"
#include "traps/items/ItemActivationBase.h"
#include "traps/items/PowerUp.h"
#include "traps/items/PropItem.h"
#include "traps/items/SP_Seed.h"
#include "traps/items/Seed.h"

void ItemCollector::OnCreate()
{
    _zuplet = GetComponentInParents<ZupletPS4>();
}

void ItemCollector::OnTriggerEnter(Collider& other)
{
    const Ref<ZupletItem> item = other.GetComponent<ZupletItem>();
    // An item that is switched off, by itself or through a parent, is not caught.
    if (!item || !item->object().activeInHierarchy())
        return;

    const bool needsFreeHands = static_cast<bool>(item.As<SP_Seed>());
    // One that has the hammer shows nothing in its hands, but still brings out only one seed.
    if (!needsFreeHands || !(_zuplet->itemCatched || _zuplet->seedCatched)) {
        if (const auto activation = item->GetComponentInParents<ItemActivationBase>())
            activation->CatchItem(*_zuplet);
        Collect(*item);
    }

    // This part also runs for a seed that was left lying. Items other than power-ups pass no
    // sound.
    const auto powerUp = item.As<PowerUp>();
    item->EvaluateCatch(*_zuplet->GetComponent<Collider>(), powerUp ? powerUp->powerUpCatchAudio : nullptr);
    onItemCatchedEvent(*item);
}

void ItemCollector::Collect(ZupletItem& item)
{
    // The casts are tried in order and the first match wins. An item of none of these classes has
    // no effect here.
    if (dynamic_cast<Seed*>(&item)) {
        _zuplet->gameState->gameSubstates->currentSubstate->SeedRescuedEvent();
    } else if (const auto powerUp = dynamic_cast<PowerUp*>(&item)) {
        UsePowerUp(*powerUp);
    } else if (const auto gift = dynamic_cast<PropItem*>(&item)) {
        _zuplet->OnPropItem(*gift);
    } else if (const auto seed = dynamic_cast<SP_Seed*>(&item)) {
        seed->OnItemCatched(*_zuplet);
        _zuplet->OnSeedSPItem();
    }
}

void ItemCollector::UsePowerUp(PowerUp& powerUp)
{
    switch (powerUp.powerUpType) {
    case PowerUpType::Hammer: return _zuplet->OnPowerUpHammer(powerUp);
    case PowerUpType::Antivirus: return onAntivirusCatched(powerUp);
    case PowerUpType::Teleport:
        // The target is dereferenced below, so a teleport without one only logs a warning. The
        // item still goes on to EvaluateCatch.
        if (!powerUp.teleportT)
            return Log::Warning("{}: there is no point to teleport to", powerUp.object().path());
        return _zuplet->OnPowerUpTeleport(*powerUp.teleportT, powerUp.spline);
    case PowerUpType::ExtraTime: return _zuplet->OnPowerUpAddTime(powerUp.value);
    case PowerUpType::ExtraLife: return _zuplet->OnPowerUpExtraLife();
    case PowerUpType::ExtraSpeed: return _zuplet->OnPowerUpExtraSpeed(powerUp.value);
    }
}

void ItemCollectorServer::Describe(Fields<ItemCollectorServer>& fields)
{
    fields.Add("itemCollector", &ItemCollectorServer::itemCollector);
}

void ItemCollectorServer::OnCreate()
{
    _zuplet = GetComponentInParents<ZupletPS4>();
    // The itemCollector field must be filled in by now, since the subscription goes through it.
    itemCollector->onAntivirusCatched.Subscribe(this, &ItemCollectorServer::OnAntivirusCatched);
}

void ItemCollectorServer::OnAntivirusCatched(const PowerUp& powerUp)
{
    // The power-up's value is the length of the freeze in seconds.
    _zuplet->OnPowerUpFreezeVirus(powerUp.value);
}
