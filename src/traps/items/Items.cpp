/*
 * Clears away what is left of a level's seeds, extra-time power-ups and gifts at its end, with an
 * explosion for each of the latter two that is still on show.
 */
#include "traps/items/Items.h"

#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"
#include "traps/items/PowerUpActivations.h"
#include "traps/items/PropItem.h"
#include "traps/items/Seed.h"

namespace {

void Explode(SceneObject& item)
{
    MainSystem::effectsManager()->LaunchEffect("Explode_Items", {.transform = item});
}

}  // namespace

void Items::FinishingLevel()
{
    for (const Ref<Seed>& seed : GetComponentsInChildren<Seed>()) {
        Explode(seed->object());
        seed->DisableItem();
    }
    for (const Ref<PowerUpActivationExtraTime>& extraTime : GetComponentsInChildren<PowerUpActivationExtraTime>()) {
        if (extraTime->isOnShow())
            Explode(extraTime->item->object());
        extraTime->object().SetActive(false);
    }
    for (const Ref<PropItem>& gift : GetComponentsInChildren<PropItem>()) {
        // Asked before DisableItem, which deactivates the object and so would make isOnShow false.
        if (gift->isOnShow())
            Explode(gift->object());
        gift->DisableItem();
    }
}
