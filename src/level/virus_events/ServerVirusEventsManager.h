#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"
#include "level/virus_events/VirusEventType.h"

#include <tsl/ordered_map.h>

class ServerInputManager;
class VirusPS4;

/// One player's part in the running virus event.
struct VirusInfoEvents {
    Ref<VirusPS4> virusPs4;
    VirusEventType virusEvent = VirusEventType::None;
};

/// Runs a virus event: hands it to the controllers and keeps the pool of life that they wear down together.
class ServerVirusEventsManager final : public Component {
public:
    static void Describe(Fields<ServerVirusEventsManager>& fields);

    /// Hands the running event out again, so that a controller that came back gets it.
    void ConnectPlayer();
    /// Ends the running event, if there is one.
    void ForceVirusEventsFinish(bool bStopVirusPostProcess);

    Event<> onVirusEventFinishEvent;
    /// A controller has been handed the event, or is done with it.
    Event<const DevicePtr&> onVirusPassed, onVirusFinished;
    /// What is left of the shared pool, and its size, which is 0 between events.
    float lifeVirusEvent = 0, lifeTotalVirusEvent = 0;
    float timerAutoFinishEvent = 0;  // seconds until the event is lost
    /// The players who hold the running event, by user id.
    tsl::ordered_map<std::string, VirusInfoEvents> virusesPs4;
    VirusEventType actualVirusEvent = VirusEventType::None;

private:
    Routine SendVirusEvent(VirusEventType kind, float life);

    Ref<ServerInputManager> serverInputManager;
    float actualLifeToAdd = 0;  // for each player
};
