#pragma once

#include "engine/scene/Component.h"
#include "level/virus_events/VirusEventType.h"

#include <tsl/ordered_map.h>

class DeviceConnection;
class ServerInputManager;
class VirusEyeEventFeedbackServer;
class VirusPS4;
class VirusVoxelsEventFeedbackServer;

/// One player's part in the running virus event.
struct VirusInfoEvents {
    Ref<VirusPS4> virusPs4;
    VirusEventType virusEvent = VirusEventType::None;
};

/// Runs a virus event: hands it to the controllers and keeps the pool of life that they wear down together.
class ServerVirusEventsManager final : public Component {
public:
    /// The seconds that the players have to empty the pool.
    static constexpr float kEventTime = 20;

    static void Describe(Fields<ServerVirusEventsManager>& fields);

    void OnFrame() override;

    bool isRunning() const { return actualVirusEvent != VirusEventType::None; }
    /// The controllers are working the traps of a level.
    bool isInPlay() const;

    /// Gives each controller that is online the event, and adds `life` to the pool for each. Whoever runs this has to
    /// stop it when the event finishes.
    Routine SendVirusEvent(VirusEventType virusType, float life);
    /// Hands the running event out again, so that a controller that came back gets it.
    void ConnectPlayer();
    /// Tells the controller that was served last to pass the event on.
    Routine ChangeVirusIE();
    /// Ends the event or its lead-in. `bStopVirusPostProcess` gives the picture its colours back, as after a success.
    void ForceVirusEventsFinish(bool bStopVirusPostProcess);
    /// Stops the Zuplets and the start tubes, or lets them go on, after `timeWait` seconds.
    void StuntZuplets(bool bStunt, float timeWait);

    Event<const std::shared_ptr<DeviceConnection>&> onVirusPassed, onVirusFinished;
    Event<> onVirusEventFinishEvent;

    /// The players who hold the running event, by user id.
    tsl::ordered_map<std::string, VirusInfoEvents> virusesPs4;
    VirusEventType actualVirusEvent = VirusEventType::None;
    /// What is left of the pool. The controllers' damage is taken off here, down to 0.
    float lifeVirusEvent = 0;
    float lifeTotalVirusEvent = 0;
    float timerAutoFinishEvent = 0;  // seconds left

    // Those of the current level, which enter themselves.
    Ref<VirusEyeEventFeedbackServer> virusEyeEventFeedback;
    Ref<VirusVoxelsEventFeedbackServer> virusVoxelsEventFeedback;

private:
    std::vector<std::shared_ptr<DeviceConnection>> GetListConnectedPlayers() const;
    void AddToPool(float life);
    Routine CoServe(int index, float life);
    bool HandOver(const std::shared_ptr<DeviceConnection>& player, float life);
    void CountDown();
    void VirusDefeated();
    Routine StuntZupletsIE(bool bStunt, float timeWait);
    Routine StopVirusEventsIE();

    Ref<ServerInputManager> serverInputManager;

    Ref<VirusPS4> virusPS4;
    float actualLifeToAdd = 0;             // for each player
    int randPlayerToThrowViruEvent1 = -1;  // who is being served, among those online
};
