#pragma once

#include "controllers/phases/InputReceiver.h"
#include "controllers/web/AirConsoleServerState.h"

/// Lets the players make their creatures dance by turning their phones.
class AirConsoleLoadingInputReceiver final : public InputReceiver {
public:
    void OnDancingGyroChanged(const DevicePtr& sender, const Json& data);
};

/// The phase between two scenes.
class AirConsoleLoading final : public AirConsoleServerState {
public:
    static void Describe(Fields<AirConsoleLoading>& fields);

    void OnMessage(const DevicePtr& sender, const Json& data) override;

private:
    Ref<AirConsoleLoadingInputReceiver> loadingInputReceiver;
};
