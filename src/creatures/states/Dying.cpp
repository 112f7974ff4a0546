/*
 * Runs a death from start to finish in one routine, either as an explosion or as an animation
 * followed by a fade. `dyingConfig` must be filled in before the state is activated, because the
 * routine reads its choices from there.
 */
#include "creatures/states/Dying.h"

#include "creatures/Character.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/effects/GridShadingController.h"

void Dying::OnActivate()
{
    StartRoutine(CoDie());
}

Routine Dying::CoDie()
{
    constexpr float kPlainFadeTime = 0.5f;

    character().OnGoingToBeRemoved(dyingConfig.makeItKinematic, dyingConfig.enableCollisions, dyingConfig.bChangeLayer);
    if (dyingConfig.explode) {
        OnExplode();
    } else {
        animator().SetTrigger(dyingConfig.animTriggerHash);
        co_await Seconds(dyingConfig.timeToShadeOut);

        const Ref<GridShadingController> shading = character().gridShadingController;
        if (shading)
            shading->Shade(shading->deathConfig, 0);
        // Without a shading controller, half a second stands in for the length of the fade.
        co_await Seconds(shading ? shading->deathConfig.loopTime : kPlainFadeTime);
    }
    character().OnDeath();
}
