/*
 * Follows Zuplets from spawn to rescue or death and drives the prop panel from their events.
 * OnCreate listens to the playing substate, and each spawn adds a listener for that Zuplet's
 * catch. A catch brings the panel up with the prop's icon, and ShowFate fires the trigger for a
 * good or a bad end.
 */
#include "level/hud/PropItemUI.h"

#include "creatures/generation/PropDef.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "level/GameState.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"

namespace {

constexpr int _hashOk = NameHash("ok");
constexpr int _hashError = NameHash("error");

}  // namespace

void PropItemUI::Describe(Fields<PropItemUI>& fields)
{
    fields.Add("_gameState", &PropItemUI::_gameState);
    fields.Add("_propUIParent", &PropItemUI::_propUIParent);
    fields.Add("_icon", &PropItemUI::_icon);
    fields.Add("_defaultIcon", &PropItemUI::_defaultIcon);
    fields.Add("_animator", &PropItemUI::_animator);
}

void PropItemUI::OnCreate()
{
    PlayingSubstate& playing = *_gameState->gameSubstates->playingSubstate;
    playing.onZupletSpawnedEvent.Subscribe(this, &PropItemUI::OnZupletSpawned);
    playing.onZupletRescuedEvent.Subscribe(this, [this](int, ZupletPS4& zuplet) { ShowFate(zuplet, _hashOk); });
    playing.onZupletDeadEvent.Subscribe(this, [this](ZupletPS4& zuplet) { ShowFate(zuplet, _hashError); });
}

void PropItemUI::OnBegin()
{
    _propUIParent->SetActive(false);
}

void PropItemUI::OnZupletSpawned(ZupletPS4& zuplet)
{
    zuplet.onPropCatchedEvent.Subscribe(this, &PropItemUI::OnPropCatched);
}

void PropItemUI::OnPropCatched(const std::shared_ptr<PropDef>& prop)
{
    // Off first, which rewinds whatever the panel showed of an earlier prop's fate.
    _propUIParent->SetActive(false);
    _propUIParent->SetActive(true);
    // A missing prop and a prop without an icon both get the default one.
    _icon->SetSprite(prop && prop->icon ? prop->icon : _defaultIcon);
}

void PropItemUI::ShowFate(const ZupletPS4& zuplet, int trigger)
{
    // A Zuplet that caught nothing must not set off the verdict on a prop that another one
    // carries.
    if (zuplet.itemCatched)
        _animator->SetTrigger(trigger);
}
