/*
 * Answers a Zuplet's touch with a sound and an effect, and ignores other colliders.
 */
#include "traps/items/ZupletItem.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectsManager.h"

void ZupletItem::EvaluateCatch(Collider& other, const std::shared_ptr<AudioClip>& catchedSfx)
{
    if (!other.GetComponent<ZupletPS4>())
        return;
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(catchedSfx);
    MainSystem::effectsManager()->LaunchEffect("Collect_point", {.transform = object()});
    // Comes last, so that the effect is launched while the item's object has yet to be switched
    // off.
    if (!outlastsCatch())
        DisableItem();
}
