/*
 * Runs the winners' stage, where the creatures thank the players and dance to the winning song,
 * and some of them follow the tilt of a phone. CreateProceduralZuplet ties a creature to a player
 * in the dancers table, and each gyro message finds its creature there by uid. A message marks the
 * dancer as dancing, and the dancer's own recovering event clears the mark. While at least one
 * mark is set, OnFrame adds to the dance time and reports it.
 */
#include "level/results/WinScene.h"

#include "controllers/ServerInputManager.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/visuals/ZupletHandledDancing.h"
#include "engine/animation/Animator.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectsManager.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

void WinScene::Describe(Fields<WinScene>& fields)
{
    fields.Inherit<ScoreScene>();
    fields.Add("winSfx", &WinScene::winSfx);
}

void WinScene::Show()
{
    ScoreScene::Show();
    for (const Ref<SceneObject>& zuplet : zuplets) {
        const ProceduralBase& body = *zuplet->GetComponentInChildren<ProceduralBase>();
        body._bodyAnimator->SetTrigger(NameHash("thanks"));
        body._bodyAnimator->SetBool(NameHash("dance"), true);
        MainSystem::effectsManager()->LaunchEffect("Zuplet_dance", {.transform = body._facePropParent});
    }
    PlayFanfare();
}

// The last Zuplet's walk into the tube has usually started both already.
void WinScene::PlayFanfare() const
{
    const auto audio = MainSystem::audioManager();
    if (!audio)
        return;
    const std::shared_ptr<AudioClip> song = GameSession::instance->shownWorld()->youWinSong;
    // Song and effect are tested separately, so one that is already playing is not started over
    // while the other can still begin.
    if (!audio->IsPlayingMusicClip(song))
        audio->PlayMusic(song, -1, true, 0);
    if (!audio->IsPlayingSfx(winSfx))
        audio->PlaySfx(winSfx);
}

void WinScene::PrepareZupletSlots(const Skins& skins)
{
    // Cleared before the base call and not after it, so that dancers registered while the slots
    // are being prepared are kept.
    dancers.clear();
    ScoreScene::PrepareZupletSlots(skins);
}

Ref<SceneObject> WinScene::CreateProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin, std::size_t index)
{
    const std::vector<DevicePtr> players = ServerInputManager::instance->deviceConnectionsList();
    // A slot goes to the player at the same place in the list. With two players and five slots,
    // slots 0 and 1 can dance and slots 2 to 4 get the other kind.
    if (index >= players.size())
        return GetNonDancingProceduralZuplet(skin);

    const Ref<SceneObject> zuplet =
        MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::HandledDancing);
    const Ref<ZupletHandledDancing> dancer = zuplet->GetComponentInChildren<ZupletHandledDancing>();
    const std::string& uid = players[index]->uid;
    dancers[uid] = {dancer};
    // The handler holds its own copy of the uid, because the list of players is gone once this
    // method returns.
    dancer->onRecoveringPositionEvent.Subscribe(this, [this, uid] { dancers[uid].isDancing = false; });
    return zuplet;
}

Ref<SceneObject> WinScene::GetNonDancingProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin)
{
    return MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::ClientSelection);
}

void WinScene::OnActivate()
{
    ServerInputManager::instance->onDancingGyroChanged.Subscribe(this, &WinScene::OnDancingGyroChanged);
}

void WinScene::OnDeactivate()
{
    if (ServerInputManager::instance)
        ServerInputManager::instance->onDancingGyroChanged.UnsubscribeAll(this);
}

void WinScene::OnDancingGyroChanged(const DevicePtr& player, const MsgEvtAccelGyroChanged& message)
{
    const auto found = dancers.find(player->uid);
    // A player without a creature, such as one who joined after the slots were filled, is ignored.
    if (found == dancers.end())
        return;
    found->second.zuplet->OnAccelerometerMoved(message);
    found->second.isDancing = true;
}

void WinScene::OnFrame()
{
    if (std::ranges::none_of(dancers, [](const auto& entry) { return entry.second.isDancing; }))
        return;
    // Counts the time in which somebody dances, not the sum over dancers: two players dancing
    // together for one second add one second. The timer stands still when all stop and then goes
    // on from the same value.
    danceTimer += Time::delta();
    onPlayersDancingEvent(danceTimer);
}
