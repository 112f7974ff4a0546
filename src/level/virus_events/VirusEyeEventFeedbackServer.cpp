/*
 * Opens a random set of eyes for the tap event and shuts them one by one as hits arrive. OpenEyes
 * fills PlayingEyes and numPlayingEyes only after the last eye is open, and HitEye then walks that
 * index down to -1. Hide puts everything back and closes the door to hits.
 */
#include "level/virus_events/VirusEyeEventFeedbackServer.h"

#include "controllers/ServerInputManager.h"
#include "engine/animation/Animator.h"
#include "foundation/helpers/HArray.h"
#include "level/virus_events/ServerVirusEventsManager.h"

namespace {
// Equals the 9 life per player that the launcher gives the tap event, so three players face 27
// eyes if there are that many.
constexpr int kEyesPerPlayer = 9;
constexpr std::int32_t kHit = NameHash("Hit");
}  // namespace

void VirusEyeEventFeedbackServer::Describe(Fields<VirusEyeEventFeedbackServer>& fields)
{
    fields.Inherit<VirusEventFeedback>();
    fields.Add("VirusParent", &VirusEyeEventFeedbackServer::VirusParent);
}

void VirusEyeEventFeedbackServer::OnBegin()
{
    Viruses = VirusParent->children();
    VirusParent->SetActive(false);
    ServerInputManager::instance->serverVirusEventsManager->virusEyeEventFeedback = this;
}

Routine VirusEyeEventFeedbackServer::OpenEyes(int numPlayers)
{
    // Drops the old index, so hits during the opening are ignored, and must precede SetActive,
    // since it switches the parent off.
    Hide();
    VirusParent->SetActive(true);
    HArray::Suffle(Viruses);
    co_await Seconds(kOpeningDelay);
    co_await EndOfFrame();

    std::vector<Ref<Animator>> opened;
    // Capped because first() must not ask for more than the span holds.
    const std::size_t wanted = std::min(static_cast<std::size_t>(numPlayers * kEyesPerPlayer), Viruses.size());
    for (const Ref<SceneObject>& eye : std::span(Viruses).first(wanted)) {
        eye->SetActive(true);
        opened.push_back(eye->GetComponentInChildren<Animator>());
        co_await NextFrame();
        co_await EndOfFrame();
    }

    PlayingEyes = std::move(opened);
    numPlayingEyes = static_cast<int>(PlayingEyes.size()) - 1;
    // Shuffled again, so the eyes do not shut in the reverse of the order in which they opened.
    HArray::Suffle(PlayingEyes);
}

void VirusEyeEventFeedbackServer::HitEye()
{
    if (hasEyeToHit())
        PlayingEyes[static_cast<std::size_t>(numPlayingEyes--)]->SetTrigger(kHit);
}

void VirusEyeEventFeedbackServer::Hide()
{
    numPlayingEyes = -1;
    for (const Ref<SceneObject>& eye : Viruses)
        eye->SetActive(false);
    VirusParent->SetActive(false);
}
