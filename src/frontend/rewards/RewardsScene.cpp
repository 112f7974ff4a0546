/*
 * Runs the show as a chain of finished events. Unlocked stickers come first, their end leads to
 * the creature if the session has generated one, and the end of the chain starts the session's
 * next step. With no stickers the creature's part is switched on directly. While the component is
 * active, the frame delta is capped.
 */
#include "frontend/rewards/RewardsScene.h"

#include "controllers/ServerInputManager.h"
#include "frontend/rewards/NewSticker.h"
#include "frontend/rewards/NewZuplet.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

namespace {

/// A slow frame delays the show rather than skipping a piece of it.
constexpr float kMaxDeltaTime = 0.033f;

}  // namespace

void RewardsScene::Describe(Fields<RewardsScene>& fields)
{
    fields.Add("newZuplet", &RewardsScene::newZuplet);
    fields.Add("newSticker", &RewardsScene::newSticker);
}

void RewardsScene::OnActivate()
{
    // Read before the cap is set, because OnDeactivate puts this value back; the other order would
    // save the cap itself.
    defaultMaxDeltaTime = Time::maxDelta();
    Time::SetMaxDelta(kMaxDeltaTime);
}

void RewardsScene::OnBegin()
{
    ServerInputManager::instance->ReceivingReward();
    // Both events are subscribed before anything is shown, so even a finish raised at once is
    // heard.
    newSticker->onShowStickerFinishedEvent.Subscribe(this, &RewardsScene::OnShowStickerFinished);
    newZuplet->onNewZupletFinishedEvent.Subscribe(this, &RewardsScene::OnNewZupletFinished);

    const GameSession& session = *GameSession::instance;
    if (session.unlockedStickerShapes.empty()) {
        newSticker->object().SetActive(false);
        newZuplet->object().SetActive(true);
    } else {
        newSticker->Show(session.shownWorld()->worldBase, session.unlockedStickerShapes);
    }
}

void RewardsScene::OnShowStickerFinished()
{
    newSticker->object().SetActive(false);
    if (GameSession::instance->generatedZuplet())
        newZuplet->object().SetActive(true);
    else
        OnAllRewardsFinished();
}

void RewardsScene::OnAllRewardsFinished()
{
    GameSession::instance->StartNext();
}
