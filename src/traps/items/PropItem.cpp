/*
 * Keeps a gift hidden until a random moment of the level, then shows it and has the rail camera
 * follow it. OnCreate draws the waiting time, OnFrame counts up to it, and DisableItem makes the
 * camera let go before the base class switches the object off.
 */
#include "traps/items/PropItem.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "level/camera/RailCamera.h"
#include "traps/items/GiftItemConfig.h"

namespace {

// Seconds into the level.
constexpr float kEarliest = 30;
constexpr float kLatest = 60;

}  // namespace

void PropItem::Describe(Fields<PropItem>& fields)
{
    fields.Add("propTier", &PropItem::propTier);
    fields.Add("renderGO", &PropItem::renderGO);
    fields.Add("collider", &PropItem::collider);
    fields.Add("_boxProp", &PropItem::_boxProp);
}

void PropItem::OnCreate()
{
    // Hides the collider and the rendered part only; the item's own object is left as it is.
    SetOnShow(false);
    timeWaitAppear = Random::Range(kEarliest, kLatest);
}

void PropItem::OnFrame()
{
    // Clearing `bActive` pauses the count without resetting it.
    if (!bActive || bAppeared)
        return;
    timeCountAppear += Time::delta();
    if (timeCountAppear < timeWaitAppear)
        return;
    if (giftItemConfig)
        giftItemConfig->MovePropItem();
    SetOnShow(true);
    if (const auto camera = Scenes::Find<RailCamera>(Search::All))
        camera->FollowCharacter(object());
}

void PropItem::DisableItem()
{
    if (const auto camera = Scenes::Find<RailCamera>(Search::All))
        camera->UnfollowCharacter(object());
    ZupletItem::DisableItem();
}

void PropItem::SetOnShow(bool onShow)
{
    bAppeared = onShow;
    collider->SetEnabled(onShow);
    renderGO->SetActive(onShow);
}
