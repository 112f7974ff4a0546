#pragma once

#include "controllers/phases/InputReceiver.h"
#include "controllers/web/AirConsoleServerState.h"

class AirConsoleMasterAccepter;

/// Lets the players browse and confirm their creatures, and starts the level when all have.
class AirConsoleZupletSelection final : public InputReceiver {
public:
    void OnZupletSelected(const DevicePtr& sender);
    void OnZupletSelectNext(const DevicePtr& sender, const Json& data);
    void OnBack(const DevicePtr& sender);
};

/// The phase in which the players choose and dress their creatures.
class AirConsoleSelectingZuplets final : public AirConsoleServerState {
public:
    static void Describe(Fields<AirConsoleSelectingZuplets>& fields);

    void OnMessage(const DevicePtr& sender, const Json& data) override;

private:
    Ref<AirConsoleZupletSelection> zupletSelection;
    Ref<AirConsoleMasterAccepter> masterAccepter;
};
