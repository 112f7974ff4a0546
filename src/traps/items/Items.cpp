#include "traps/items/Items.h"

#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"
#include "traps/items/Seed.h"

namespace {

void Remove(SceneObject& item, bool isOnShow)
{
    if (isOnShow) {
        MainSystem::effectsManager()->LaunchEffect("Explode_Items", {.transform = item});
    }
    item.SetActive(false);
}

} // namespace

void Items::FinishingLevel()
{
    for (const Ref<Seed>& seed : GetComponentsInChildren<Seed>()) {
        Remove(seed->object(), true);
    }
}
