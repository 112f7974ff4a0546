/*
 * Lends the crowd's creatures to the phones and stages their hatching on the first run. A loan is
 * recorded twice, as a mark in zupletsSelectionList and as the device's selectedZuplet, and
 * SendZupletInfoIE sets both without a wait in between. On the first run OnHubInitialized hides
 * the placed crowd, the end of the shaking bursts it out of the egg, and
 * OnFirstZupletsIntroFinished removes the effects and lets the agents walk. The two callbacks tell
 * the outside when the creatures start to appear and when the last has greeted.
 */
#include "frontend/hub/HubZupletsMenuServer.h"

#include "controllers/ServerInputManager.h"
#include "creatures/HashZuplets.h"
#include "creatures/generation/ZupletSkin.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "frontend/hub/HubCamera.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"
#include "platform/save/SaveHandler.h"

namespace {

constexpr int hashState = NameHash("state");
constexpr int hashThanksState = NameHash("Thanks");

constexpr float kBurstTime = 0.7f;  // seconds from the egg to the floor
constexpr float kBurstHeight = 2.2f;

}  // namespace

void HubZupletsMenuServer::Describe(Fields<HubZupletsMenuServer>& fields)
{
    fields.Inherit<HubZupletsMenu>();
    fields.Add("hubCamera", &HubZupletsMenuServer::hubCamera);
    fields.Add("firstAppearEffect", &HubZupletsMenuServer::firstAppearEffect);
    fields.Add("firstAppearExplosionEffect", &HubZupletsMenuServer::firstAppearExplosionEffect);
    fields.Add("firstAppearBeforeExplodeTime", &HubZupletsMenuServer::firstAppearBeforeExplodeTime);
    fields.Add("firstAppearExplodeTime", &HubZupletsMenuServer::firstAppearExplodeTime);
    fields.Add("firstAppearDelay", &HubZupletsMenuServer::firstAppearDelay);
    fields.Add("hubBgmPlayTimeOffset", &HubZupletsMenuServer::hubBgmPlayTimeOffset);
    fields.Operation("OnStartGame", &HubZupletsMenuServer::OnStartGame);
}

void HubZupletsMenuServer::Init()
{
    // The selection list needs the skins that this call makes. The call also runs InitCamera and
    // OnHubInitialized, so neither of those can count on the list yet.
    HubZupletsMenu::Init();
    zupletsSelectionList.assign(_skins.size(), false);
}

void HubZupletsMenuServer::InitCamera(float perc)
{
    hubCamera->Init(perc);
}

void HubZupletsMenuServer::OnHubInitialized()
{
    if (!SaveHandler::instance->saveData().userStats.firstTimePlaying) {
        DestroyFirstAppearEffects();
        return;
    }
    firstAppearEffect->SetActive(true);
    firstAppearEffectAnimator = firstAppearEffect->GetComponent<Animator>();
    // They are still in the egg.
    for (const auto& zuplet : _generatedZuplets) {
        // The crowd has already been placed, so each creature keeps its spot on the floor as the
        // target of its leap. The agent stays off until the intro is finished, or it would move
        // the creature while CoBurstOut does.
        zuplet->GetComponent<TiledNavMeshAgent>()->SetEnabled(false);
        zuplet->SetActive(false);
    }
}

void HubZupletsMenuServer::OnEnoughtPlayerConnected(bool engouhPlayers)
{
    hubCamera->OnEnoughtPlayerConnected(engouhPlayers);
}

void HubZupletsMenuServer::OnStartGame()
{
    ServerInputManager::instance->LoadingGame();
}

// Lending creatures

void HubZupletsMenuServer::SendZupletInfo(const DevicePtr& deviceConnection, int lastZupletSelected, bool bRight)
{
    StartRoutine(SendZupletInfoIE(deviceConnection, lastZupletSelected, bRight));
}

void HubZupletsMenuServer::SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet,
                                              const DevicePtr& deviceConnection)
{
    deviceConnection->SendZupletSkinInfo(skinToSend, nZuplet);
}

void HubZupletsMenuServer::UnselectZuplet(int nZuplet)
{
    CheckCrowdSize();
    // An index outside the list, such as a negative one, frees nothing.
    if (nZuplet >= 0 && nZuplet < std::ssize(zupletsSelectionList))
        zupletsSelectionList[nZuplet] = false;
}

void HubZupletsMenuServer::UnselectAll()
{
    // Clears the marks alone; the devices keep their selectedZuplet. A send that is still waiting
    // therefore has to check the mark as well as the device.
    zupletsSelectionList.assign(zupletsSelectionList.size(), false);
}

void HubZupletsMenuServer::CheckCrowdSize() const
{
    // Only reports, and the caller carries on. With too few creatures NextFreeZuplet can come back
    // empty for the last phones.
    if (std::ssize(zupletsSelectionList) < ServerInputManager::k_MaxPlayers)
        Log::Error("Debería haber 4 zuplets o maaaaas!!!!!!!");
}

/// A stand-in cannot go into a level, so it is the last resort.
std::optional<int> HubZupletsMenuServer::NextFreeZuplet(int from, bool bRight) const
{
    const int count = static_cast<int>(zupletsSelectionList.size());
    std::optional<int> standIn;
    // Visits each place once and comes to the starting one last. Among 6 creatures, going right
    // from 5 tries 0, 1, 2, 3, 4 and 5, and going left from 0 begins at 5. A start of -1 works
    // too: right begins at 0 and left at 5.
    for (int n = from, steps = 0; steps < count; ++steps) {
        n = bRight ? (n + 1) % count : (n > 0 ? n : count) - 1;
        if (zupletsSelectionList[n])
            continue;
        if (!IsStandIn(n))
            return n;
        standIn = standIn.value_or(n);
    }
    return standIn;
}

std::shared_ptr<ZupletSkin> HubZupletsMenuServer::CopyOfSkin(int nZuplet) const
{
    if (IsStandIn(nZuplet))
        return std::make_shared<ZupletSkin>(*_skins[nZuplet]);
    return SaveHandler::instance->saveData().zuplets.at(nZuplet).ToZupletSkin();
}

// Takes the device by value, because the routine goes on after its caller has returned and a
// reference might not last that long.
Routine HubZupletsMenuServer::SendZupletInfoIE(DevicePtr deviceConnection, int lastZupletSelected, bool bRight)
{
    if (!ServerInputManager::instance->IsOnline(*deviceConnection))
        co_return;
    // No frame passes between letting go of one creature and holding the next, or another phone could get in between.
    UnselectZuplet(deviceConnection->selectedZuplet);
    // The phone's old creature is free again by now, so it can be found once more if nothing
    // better is left.
    const std::optional<int> next = NextFreeZuplet(lastZupletSelected, bRight);
    if (!next)
        co_return;
    zupletsSelectionList[*next] = true;
    deviceConnection->selectedZuplet = *next;
    co_await CoDisappearZupletAndSendSkinInfo(*next, deviceConnection);
}

Routine HubZupletsMenuServer::CoDisappearZupletAndSendSkinInfo(int nZuplet, DevicePtr deviceConnection)
{
    co_await CoDisappearZuplet(nZuplet);
    // A frame has passed, and the loan may be out of date. If a phone asks twice within a frame
    // and moves from 3 to 4, the first routine wakes to find 4 selected and sends nothing, so only
    // the skin of 4 goes out.
    const bool stillHoldsIt = deviceConnection->selectedZuplet == nZuplet && IsSelected(nZuplet);
    if (stillHoldsIt && ServerInputManager::instance->IsOnline(*deviceConnection))
        SendZupletSkinInfo(CopyOfSkin(nZuplet), nZuplet, deviceConnection);
}

// The first run

void HubZupletsMenuServer::OnFirstZupletsIntroStateChanged(int state)
{
    // The animator is set by OnHubInitialized on a first run only, so states must not be sent at
    // any other time.
    firstAppearEffectAnimator->SetInteger(hashState, state);
    hubCamera->OnFirstZupletsStateChanged(state);
}

void HubZupletsMenuServer::OnFirstZupletsIntroShakeDone()
{
    StartRoutine(CoZupletsFirstAppear());
}

void HubZupletsMenuServer::OnFirstZupletsIntroFinished()
{
    DestroyFirstAppearEffects();
    for (const auto& zuplet : _generatedZuplets)
        zuplet->GetComponent<TiledNavMeshAgent>()->SetEnabled(true);
}

void HubZupletsMenuServer::DestroyFirstAppearEffects()
{
    Destroy(firstAppearEffect);
    Destroy(firstAppearExplosionEffect);
}

Routine HubZupletsMenuServer::CoZupletsFirstAppear()
{
    co_await Seconds(firstAppearExplodeTime);
    firstAppearExplosionEffect->SetActive(true);
    firstAppearEffectAnimator->GetComponent<ParticleEmitter>()->Stop();

    // Started on this component, so that they end with the scene.
    std::vector<RoutineHandle> greetings;
    for (const auto& zuplet : _generatedZuplets) {
        zuplet->SetActive(true);
        StartRoutine(CoBurstOut(zuplet));
        // The size is read before the push, so the delays are 0, 1, 2 and so on times
        // firstAppearDelay. The creatures leap together but greet one after another.
        greetings.push_back(StartRoutine(CoAppearZupletAndSayHi(zuplet, firstAppearDelay * float(greetings.size()))));
    }
    onFirstZupletsAppearStart();
    hubCamera->OnFirstZupletsAppearStart();

    // Waits for the greetings and not for the leaps. The list lives in this routine's frame, so
    // the reference to it holds throughout the wait.
    co_await While([&] { return std::ranges::any_of(greetings, &RoutineHandle::isRunning); });
    onFirstZupletsAppearFinished();
}

Routine HubZupletsMenuServer::CoBurstOut(Ref<SceneObject> zuplet)
{
    const Vec3 egg = firstAppearExplosionEffect->position();
    // Must be read before the first move, since the loop overwrites the position.
    const Vec3 home = zuplet->position();
    for (float t = 0; t < 1; t += Time::delta() / kBurstTime) {
        // The straight way from egg to floor plus an arch: 4t(1 - t) is 0 at both ends and 1
        // halfway, where the creature is 2.2 above the line. At a quarter of the way it is 0.75,
        // hence 1.65.
        zuplet->SetPosition(Lerp(egg, home, t) + Vec3::Up() * (kBurstHeight * 4 * t * (1 - t)));
        co_await NextFrame();
    }
    // The loop ends once t reaches 1 without drawing that point, so the creature is put exactly on
    // its spot here.
    zuplet->SetPosition(home);
}

Routine HubZupletsMenuServer::CoAppearZupletAndSayHi(Ref<SceneObject> zuplet, float delay)
{
    co_await Seconds(delay);
    // Aims at the camera's place but at the creature's own height, so that it turns without
    // tilting.
    zuplet->LookAt(hubCamera->position().WithY(zuplet->position().y));
    co_await NextFrame();

    const auto animator = zuplet->GetComponentInChildren<AnimatorControllerWrapper>();
    animator->SetBool(HashZuplets::_hashWalk, false);
    animator->SetTrigger(HashZuplets::_hashThanks);
    const auto isWaving = [animator] { return animator->IsInState(hashThanksState); };
    // The trigger need not take effect at once. Without first waiting for the state to begin, the
    // wait for its end could be over before the wave started.
    co_await Until(isWaving);
    co_await While(isWaving);
}
