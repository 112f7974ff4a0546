#pragma once

#include "controllers/phases/InputReceiver.h"
#include "controllers/protocol/MsgTypes.h"
#include "controllers/web/AirConsoleServerState.h"

/// Works the scene's overlay for the master. A request that this overlay does not offer is ignored.
class AirConsolePausedInputReceiver final : public InputReceiver {
public:
    void OnRequest(MsgTypes id, const Json& data);
};

/// The phase while an overlay is up. Anybody may close it.
class AirConsolePaused final : public AirConsoleServerState {
public:
    static void Describe(Fields<AirConsolePaused>& fields);

    void OnMessage(const DevicePtr& sender, const Json& data) override;

private:
    Ref<AirConsolePausedInputReceiver> pausedInputReceiver;
};
