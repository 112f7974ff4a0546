#include "level/hud/PlayerIndicators.h"

#include "engine/render/Camera.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "traps/Trap.h"

void PlayerIndicators::Describe(Fields<PlayerIndicators>& fields)
{
    fields.Add("singlePlayerIndicatorTemplate", &PlayerIndicators::singlePlayerIndicatorTemplate);
    fields.Add("combinedPlayerIndicatorTemplate", &PlayerIndicators::combinedPlayerIndicatorTemplate);
}

void PlayerIndicators::OnBegin()
{
    verticalFOV = kPi / 6;
    horizontalFOV = 2 * std::atan(Camera::main()->aspect() * std::tan(verticalFOV / 2));
}

Ref<PlayerIndicator> PlayerIndicators::CreateIndicator(Trap& trap)
{
    const Ref<Trap> partner = trap.firstCombinedTrap();
    const bool isShared = partner && (!trap.holder() || trap.holder() != partner->holder());
    const Ref<PlayerIndicator> badge =
        Instantiate(isShared ? combinedPlayerIndicatorTemplate : singlePlayerIndicatorTemplate, object())
            ->GetComponent<PlayerIndicator>();
    badge->Init(*this, trap);
    badge->uiWorldPositionUpdater->transformPosToCopy =
        trap.playerIndicatorPosition ? trap.playerIndicatorPosition : trap.object();
    indicators.push_back(badge);
    return badge;
}

void PlayerIndicators::OnFrame()
{
    for (const Ref<PlayerIndicator>& badge : indicators)
        if (badge)
            badge->ShowTag(tagsInPlay);
}

void PlayerIndicators::InitialCameraTravelingDone()
{
    for (const Ref<PlayerIndicator>& badge : indicators)
        badge->Hide();
    tagsInPlay = true;
}

void PlayerIndicators::LevelFinished()
{
    tagsInPlay = false;
    for (const Ref<PlayerIndicator>& badge : indicators)
        badge->object().SetActive(false);
}
