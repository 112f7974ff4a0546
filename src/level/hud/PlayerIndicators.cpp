#include "level/hud/PlayerIndicators.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "traps/Trap.h"

namespace {

constexpr float kClearance = 0.25f;   // between a trap's top and its badge, in the world
constexpr float kOverAZuplet = 1.1f;  // the least height of a badge over its trap's foot, so that it clears the riders

constexpr float kReach = 0.3f;  // how far beside a part of the trap its badge may stand and still be over it

/// The highest point of what is drawn of the trap under `anchor`, or none when nothing of it is drawn there. A part
/// that stands elsewhere, such as the mark where a spring lands its throw, does not lift the badge.
std::optional<float> DrawnTopUnder(const SceneObject& trap, Vec3 anchor)
{
    std::optional<float> top;
    for (const Ref<MeshRenderer>& renderer : trap.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh())
            continue;
        const Bounds bounds = renderer->bounds();
        const bool isUnder = anchor.x >= bounds.min.x - kReach && anchor.x <= bounds.max.x + kReach &&
                             anchor.z >= bounds.min.z - kReach && anchor.z <= bounds.max.z + kReach;
        if (isUnder)
            top = std::max(top.value_or(-std::numeric_limits<float>::infinity()), bounds.max.y);
    }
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
    // A trap that Zuplets walk over, such as a spring's pad, keeps its badge over their heads.
    if (const std::optional<float> top = DrawnTopUnder(trap.object(), anchor->position())) {
        const float foot = std::min(trap.object().position().y, *top);
        const float height = std::max(*top + kClearance, foot + kOverAZuplet);
        badge->uiWorldPositionUpdater->offset = Vec3::Up() * (height - anchor->position().y);
    }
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
