#pragma once

#include "level/virus_events/VirusEventFeedback.h"

class AudioClip;
class AudioPlayer;

/// The television's side of the voxel event: the virus throws a lump at the screen, which covers it with more, and
/// they break as the pool drops.
class VirusVoxelsEventFeedbackServer final : public VirusEventFeedback {
public:
    static void Describe(Fields<VirusVoxelsEventFeedbackServer>& fields);

    void OnBegin() override;
    void OnFrame() override;

    /// `pVirus` is where the virus stands.
    void InitEvent(int numPlayers, Vec3 pVirus);
    /// Breaks the voxels beyond the share of the pool that is left.
    void UpdateHitVoxel();

private:
    Routine OpenVoxels();
    void MoveThrownVoxel();
    void PlayBreak(Ref<SceneObject> voxel);
    void OnStopped() override;
    void Hide() override;

    Ref<SceneObject> throwVoxel, VoxelsParent;
    std::vector<std::shared_ptr<AudioClip>> hitClips;

    std::vector<Ref<SceneObject>> Voxels, ActiveVoxels;
    std::vector<Vec3> ActiveVoxelsIniPos;  // local, since the camera carries them along
    Color planeColor;
    Ref<AudioPlayer> audioPlayer;
    float lastSnotBrokeFeedTime = 0;  // seconds until a break may be heard again
    float timeThrowVoxel = 0;         // 0 to 1
    Vec3 posVirus;
};
