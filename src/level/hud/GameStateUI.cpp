/*
 * Keeps the play panel in step with the level. Init subscribes to the events for creation,
 * spawning, the spawn timer and rescue, while news of devices, extra lives and deaths comes in
 * through public methods and is passed on to the child panels. Created Zuplets wait in a queue of
 * portraits with only the head visible; a spawn shrinks the head, and the end of the shrinking
 * removes it and shows the next. _portraits and _shapes run in parallel, so they must be pushed
 * and popped together.
 */
#include "level/hud/GameStateUI.h"

#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/interpolation/ScaleInterpolator.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/hud/ExtraItemsUI.h"
#include "level/hud/PlayerNotifications.h"
#include "level/hud/PowerupsUI.h"
#include "level/hud/SeedsUI.h"
#include "level/hud/TimerUI.h"
#include "level/hud/ZupletsCounter.h"
#include "level/substates/PlayingSubstate.h"

namespace {

// Growing and shrinking have to drive the same component, so an existing scaler is reused and one
// is added only when the portrait has none.
ScaleInterpolator& ScalerOf(SceneObject& portrait)
{
    const Ref<ScaleInterpolator> scaler = portrait.GetComponent<ScaleInterpolator>();
    return scaler ? *scaler : *portrait.AddComponent<ScaleInterpolator>();
}

}  // namespace

void GameStateUI::Describe(Fields<GameStateUI>& fields)
{
    fields.Add("zupletsCounter", &GameStateUI::zupletsCounter);
    fields.Add("_portraitFactory", &GameStateUI::_portraitFactory);
    fields.Add("_newZupletImage", &GameStateUI::_newZupletImage);
    fields.Add("_newZupletTrans", &GameStateUI::_newZupletTrans);
    fields.Add("_newZupletSprites", &GameStateUI::_newZupletSprites);
    fields.Add("timeUI", &GameStateUI::timeUI);
    fields.Add("seedsUI", &GameStateUI::seedsUI);
    fields.Add("powerupsUI", &GameStateUI::powerupsUI);
    fields.Add("extraItemsUI", &GameStateUI::extraItemsUI);
    fields.Add("cameraRotateUI", &GameStateUI::cameraRotateUI);
    fields.Add("playerNotifications", &GameStateUI::playerNotifications);
}

// The game state, its Zuplet manager and the playing substate must exist by now, as they are
// dereferenced without a check.
void GameStateUI::Init()
{
    gameState = LevelCommon::gameState();
    gameState->zupletsInGameManager->onZupletCreatedEvent.Subscribe(this, &GameStateUI::OnZupletCreated);

    PlayingSubstate& playing = *LevelCommon::playingSubstate();
    playing.onZupletSpawnedEvent.Subscribe(this, &GameStateUI::OnZupletSpawned);
    playing.onSpawnTimerEvent.Subscribe(this, &GameStateUI::OnSpawnTimer);
    playing.onZupletRescuedEvent.Subscribe(
        this, [this](int numRescued, ZupletPS4&) { zupletsCounter->OnZupletRescued(numRescued); });

    seedsUI->Init();
    playerNotifications->Init();
}

void GameStateUI::OnPlayerProfile(const DevicePtr& device)
{
    playerNotifications->OnPlayerProfile(device);
}

void GameStateUI::OnDeviceReconnected(const DevicePtr& device)
{
    playerNotifications->OnDeviceReconnected(device);
}

void GameStateUI::OnDeviceDisconnected(const DevicePtr& device)
{
    playerNotifications->OnDeviceDisconnected(device);
}

void GameStateUI::OnPowerUpExtraLife(Character& character, Character& resurrected)
{
    extraItemsUI->OnPowerUpExtraLife(character, resurrected);
}

void GameStateUI::OnZupletDead(ZupletPS4&)
{
    zupletsCounter->OnZupletDead();
}

void GameStateUI::OnZupletCreated(ZupletPS4& zuplet)
{
    ++_numZuplets;
    const ProceduralBase& body = *zuplet.GetComponentInChildren<ProceduralBase>(Search::All);
    const Ref<SceneObject> portrait = _portraitFactory->CreateNewPortrait(*body.skin(), _newZupletImage->object());
    UiRect& rect = *portrait->GetComponent<UiRect>();
    rect.SetSize(_newZupletTrans->size());
    rect.SetAnchoredPosition({});
    // A portrait stays hidden until it reaches the head of the queue.
    portrait->SetActive(false);

    _portraits.push_back(portrait);
    _shapes.push_back(body.shape());
    // Only a portrait that enters an empty queue is shown from here. Later ones wait for
    // DropSpawnedPortraits to reach them.
    if (_portraits.size() == 1)
        ShowNextPortrait();
    zupletsCounter->OnZupletCreated();
}

// The queue must not be empty. The portrait starts at scale zero and grows to the scale of
// _newZupletTrans, while the frame takes the sprite for the shape at the same place in the queue.
void GameStateUI::ShowNextPortrait()
{
    SceneObject& portrait = *_portraits.front();
    portrait.SetLocalScale({});
    portrait.SetActive(true);
    ScalerOf(portrait).InterpolateToTargetScale(_newZupletTrans->object().localScale());
    _newZupletImage->SetSprite(_newZupletSprites[Slot(_shapes.front())]);
}

// The first test stops before the increment when each queued portrait is already counted, so
// spawnedPortraits never passes the queue's length and an empty queue is left alone. With three
// queued and two quick spawns, the first starts the shrinking, the second only raises the count to
// 2, and both portraits go when it ends.
void GameStateUI::OnZupletSpawned()
{
    // Whoever comes out while the first portrait is still shrinking goes with it.
    if (spawnedPortraits == _portraits.size() || ++spawnedPortraits > 1)
        return;
    ScaleInterpolator& scaler = ScalerOf(*_portraits.front());
    scaler.InterpolateToTargetScale({});
    // Subscribed only now, so that a growth that ended earlier did not drop the portrait.
    scaler.onInterpolationFinishedEvent.Subscribe(this, &GameStateUI::DropSpawnedPortraits);
}

void GameStateUI::DropSpawnedPortraits()
{
    // The count ends at zero, which lets the next spawn start a shrink of its own.
    for (; spawnedPortraits > 0; --spawnedPortraits) {
        Destroy(_portraits.front());
        _portraits.pop_front();
        _shapes.pop_front();
    }
    if (!_portraits.empty())
        ShowNextPortrait();
}

void GameStateUI::OnSpawnTimer(float fraction)
{
    _newZupletImage->SetFillAmount(fraction);
}
