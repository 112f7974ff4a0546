#pragma once

#include "controllers/phases/InputReceiver.h"
#include "controllers/web/AirConsoleServerState.h"

class AirConsolePlayerDisconnectedInput;

/// Waits until everybody is done with the result screen, then replays the level or moves on.
class AirConsoleEndingLevelInputReceiver final : public InputReceiver {
public:
    void OnActivate() override;
    void OnPlayerReady(const DevicePtr& sender);
};

/// The phase of the result screen.
class AirConsoleEndingLevel final : public AirConsoleServerState {
public:
    static void Describe(Fields<AirConsoleEndingLevel>& fields);

    void OnMessage(const DevicePtr& sender, const Json& data) override;

private:
    Ref<AirConsoleEndingLevelInputReceiver> endingLevelInputReceiver;
    Ref<AirConsolePlayerDisconnectedInput> playerDisconnectedInput;
};
