#pragma once

#include "engine/scene/Component.h"
#include "level/virus_events/VirusEventType.h"

class AudioClip;
class ServerVirusEventsManager;
class VirusPS4;

/// A virus's anger meter. Rescues and seeds fill it, and once it is full it throws an event at the players.
class VirusEventLauncher final : public Component {
public:
    static void Describe(Fields<VirusEventLauncher>& fields);

    void OnBegin() override;
    void OnFrame() override;

    void AddAngryValue(float angryAdd);
    /// 0 to 1.
    float GetAngryBarValue() const { return Clamp01(angryLevel / angryLevelMax); }
    bool IsAngry() const { return GetAngryBarValue() >= 1; }

    void ThrowVirusEvent();
    /// This virus threw the running event.
    bool IsInVirusEvent() const { return isInVirusEvent; }
    /// Ends the running event as a success.
    void ForceFinish();

    /// None for a virus that only shows its anger.
    VirusEventType virusEventType = VirusEventType::None;
    float angryLevel = 0;
    bool canGetAngry = true;
    /// Another virus is the one that builds up anger, or this one is stunned.
    bool bStopGetAngry = false;

    Event<> onVirusEventStartEvent;

private:
    void OnGoodJob(float howMuch) { AddAngryValue(howMuch); }
    void OnPrepareFinishGame();
    void OnVirusEventFinished();

    void WatchAnger();
    /// True once for each step that the bar passes.
    bool IsAngryLevel();
    void VirusAngryAnim();
    bool mayReappear() const;

    void WaitAndLaunchVirusEvent(Callback<> start, const std::string& ids);
    void StartVirusAccelEvent1() { StartEvent(VirusEventType::VirusEventAccel, 3); }
    void StartVirusTapEvent1() { StartEvent(VirusEventType::VirusEventTap, 9); }
    void StartVirusVoxelEvent1() { StartEvent(VirusEventType::VirusEventVoxel, 130); }
    void StartEvent(VirusEventType kind, float lifePerPlayer);
    Routine VirusEvent(Callback<> handOut, VirusEventType eventTypeToThrow);
    void DisturbPictureAndSound();
    void ShowFeedback(VirusEventType kind);

    float angryLevelMax = 3;
    std::shared_ptr<AudioClip> glitchIntroSfx, glitchLoopSfx;

    Ref<ServerVirusEventsManager> serverVirusEventsManager;
    Ref<VirusPS4> virusPs4;
    int angryState = 0;  // how many steps the bar has passed
    bool virusStartingEvent = false;
    bool isInVirusEvent = false;
};
