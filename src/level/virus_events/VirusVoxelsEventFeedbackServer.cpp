/*
 * Shows the voxel event: a lump flies from the virus to the screen, then voxels cover it and break
 * as the life pool shrinks. InitEvent sets the start of the flight and begins OpenVoxels, while
 * OnFrame fades the plane and moves the lump by the timer they share. UpdateHitVoxel compares the
 * manager's pool with ActiveVoxels, which is empty until the opening delay is over. Hide restores
 * what was moved and runs before each opening as well as after each stop.
 */
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"

#include "controllers/ServerInputManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/helpers/HArray.h"
#include "level/virus_events/ServerVirusEventsManager.h"

namespace {
constexpr float kThrowAfter = 1;        // seconds
constexpr float kBreakInterval = 0.2f;  // seconds
constexpr std::size_t kVoxelsPerFrame = 4;
constexpr std::int32_t kAppear = NameHash("Appear");
}  // namespace

void VirusVoxelsEventFeedbackServer::Describe(Fields<VirusVoxelsEventFeedbackServer>& fields)
{
    fields.Inherit<VirusEventFeedback>();
    fields.Add("throwVoxel", &VirusVoxelsEventFeedbackServer::throwVoxel);
    fields.Add("VoxelsParent", &VirusVoxelsEventFeedbackServer::VoxelsParent);
    fields.Add("hitClips", &VirusVoxelsEventFeedbackServer::hitClips);
}

void VirusVoxelsEventFeedbackServer::OnBegin()
{
    audioPlayer = GetComponent<AudioPlayer>();
    Voxels = VoxelsParent->children();
    // Read before the first FadePlane, which writes its fading alpha to the same property; this
    // alpha is the one it eases towards.
    planeColor = planeTint();
    Hide();
    ServerInputManager::instance->serverVirusEventsManager->virusVoxelsEventFeedback = this;
}

void VirusVoxelsEventFeedbackServer::InitEvent(int /*numPlayers*/, Vec3 pVirus)
{
    throwVoxel->SetPosition(pVirus);
    posVirus = pVirus + Vec3::Up() * 2;
    timeThrowVoxel = 0;
    Begin(OpenVoxels());
}

Routine VirusVoxelsEventFeedbackServer::OpenVoxels()
{
    Hide();
    VoxelsParent->SetActive(true);
    co_await Seconds(kOpeningDelay);
    co_await EndOfFrame();

    ActiveVoxels = Voxels;
    for (const Ref<SceneObject>& voxel : ActiveVoxels) {
        voxel->SetActive(true);
        // Taken before the Appear trigger, and with no wait in this loop, so entry i of both lists
        // belongs to the same voxel. Hide relies on that.
        ActiveVoxelsIniPos.push_back(voxel->localPosition());
    }
    for (std::size_t i = 0; i < ActiveVoxels.size(); ++i) {
        ActiveVoxels[i]->GetComponentInChildren<Animator>()->SetTrigger(kAppear);
        // Waits after the voxels at 3, 7, 11 and so on, spreading the animation starts over
        // several frames.
        if ((i + 1) % kVoxelsPerFrame == 0)
            co_await EndOfFrame();
    }
}

void VirusVoxelsEventFeedbackServer::OnFrame()
{
    FadePlane(planeColor);
    // The flight starts at 1 s and lasts 1 s, so the lump arrives as kOpeningDelay ends and the
    // voxels appear.
    if (bRunning && timeWaitFade >= kThrowAfter)
        MoveThrownVoxel();
    lastSnotBrokeFeedTime = Clamp01(lastSnotBrokeFeedTime - Time::delta());
}

void VirusVoxelsEventFeedbackServer::MoveThrownVoxel()
{
    // Worked out anew each frame, so the lump still meets the screen if this object moves during
    // the flight.
    const Vec3 end = position() - object().forward() * 1.75f + object().up() * 0.5f;
    timeThrowVoxel = Clamp01(timeThrowVoxel + Time::delta());
    throwVoxel->SetActive(true);
    throwVoxel->SetPosition(Lerp(posVirus, end, timeThrowVoxel));
}

void VirusVoxelsEventFeedbackServer::UpdateHitVoxel()
{
    const ServerVirusEventsManager& event = *ServerInputManager::instance->serverVirusEventsManager;
    const float share = event.lifeTotalVirusEvent > 0 ? Clamp01(event.lifeVirusEvent / event.lifeTotalVirusEvent) : 0;
    // Rounds down: with 40 voxels, 65 of 130 life leaves 20, and 3 of 130 gives 0.92 and leaves
    // none. An empty total counts as a share of 0, which avoids dividing by zero.
    const auto visible = static_cast<std::size_t>(share * static_cast<float>(ActiveVoxels.size()));
    for (const Ref<SceneObject>& voxel : std::span(ActiveVoxels).subspan(visible)) {
        if (!voxel->activeSelf())
            continue;
        voxel->SetActive(false);
        // PlayBreak restarts this wait, so several voxels broken in one call give one sound and
        // one effect.
        if (lastSnotBrokeFeedTime <= 0)
            PlayBreak(voxel);
    }
}

void VirusVoxelsEventFeedbackServer::PlayBreak(Ref<SceneObject> voxel)
{
    lastSnotBrokeFeedTime = kBreakInterval;
    audioPlayer->PlayAudioClip(HArray::GetRandom(hitClips));
    MainSystem::effectsManager()->LaunchEffect("Virus_snot_server", {.transform = voxel});
}

void VirusVoxelsEventFeedbackServer::OnStopped()
{
    for (const auto& clip : hitClips)
        audioPlayer->PlayAudioClip(clip);
}

void VirusVoxelsEventFeedbackServer::Hide()
{
    for (const Ref<SceneObject>& voxel : Voxels)
        voxel->SetActive(false);
    // Must come before the lists are cleared. If the event stopped before the voxels opened, both
    // are empty and nothing moves.
    for (std::size_t i = 0; i < ActiveVoxels.size(); ++i)
        ActiveVoxels[i]->SetLocalPosition(ActiveVoxelsIniPos[i]);
    ActiveVoxels.clear();
    ActiveVoxelsIniPos.clear();
    VoxelsParent->SetActive(false);
    throwVoxel->SetActive(false);
}
