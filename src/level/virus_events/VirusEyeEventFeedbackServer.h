#pragma once

#include "level/virus_events/VirusEventFeedback.h"

class Animator;

/// The television's side of the tap event: eyes open in the dark, and each point of damage shuts one.
class VirusEyeEventFeedbackServer final : public VirusEventFeedback {
public:
    static void Describe(Fields<VirusEyeEventFeedbackServer>& fields);

    void OnBegin() override;
    void OnFrame() override { FadePlane(Color::Black()); }

    void InitEvent(int numPlayers) { Begin(OpenEyes(numPlayers)); }
    /// Lost while the eyes are still opening, and when all are shut.
    void HitEye();
    bool hasEyeToHit() const { return numPlayingEyes >= 0; }

private:
    Routine OpenEyes(int numPlayers);
    void Hide() override;

    Ref<SceneObject> VirusParent;

    std::vector<Ref<SceneObject>> Viruses;  // every eye
    std::vector<Ref<Animator>> PlayingEyes;
    int numPlayingEyes = -1;  // which of those is hit next
};
