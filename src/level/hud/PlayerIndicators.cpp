#include "level/hud/PlayerIndicators.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "traps/Trap.h"

namespace {

constexpr float kClearance = 0.25f;  // between a trap's top and its badge, in the world

/// The highest point of what is drawn of the trap, or none when nothing of it is drawn.
std::optional<float> DrawnTopOf(const SceneObject& trap)
{
    std::optional<float> top;
    for (const Ref<MeshRenderer>& renderer : trap.GetComponentsInChildren<MeshRenderer>())
        if (renderer->enabled() && renderer->mesh())
            top = std::max(top.value_or(-std::numeric_limits<float>::infinity()), renderer->bounds().max.y);
    return top;
}

}  // namespace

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
    const Ref<SceneObject> anchor = trap.playerIndicatorPosition ? trap.playerIndicatorPosition : trap.object();
    badge->uiWorldPositionUpdater->transformPosToCopy = anchor;
    // The anchor says where over the trap the badge goes; its height is taken from the trap as drawn, so that a low
    // trap does not have its badge floating high above it. The anchor moves with the trap, and the badge with it.
    if (const std::optional<float> top = DrawnTopOf(trap.object()))
        badge->uiWorldPositionUpdater->offset = Vec3::Up() * (*top + kClearance - anchor->position().y);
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
