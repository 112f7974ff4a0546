#pragma once

#include "controllers/phases/InputReceiver.h"
#include "controllers/web/AirConsoleServerState.h"

class AirConsolePlayerDisconnectedInput;
class InputAllAtOnceReceiver;

/// Passes on what the players do with their widgets, each for their own controls only.
class AirConsolePlayingInputReceiver final : public InputReceiver {
public:
    void OnWheelSpun(const DevicePtr& sender, const Json& data);
    void OnSpringManipulated(const DevicePtr& sender, const Json& data);
    void OnAccelGyroChanged(const DevicePtr& sender, const Json& data);
    void OnTapChanged(const DevicePtr& sender, const Json& data);
    void OnAccelGyroTurned(const DevicePtr& sender, const Json& data);
    void OnAccelGyroAngularVelocityChanged(const DevicePtr& sender, const Json& data);
    void OnShowPlayerIndicators(const DevicePtr& sender, const Json& data);
};

/// The phase in which a level is played.
class AirConsolePlaying final : public AirConsoleServerState {
public:
    static void Describe(Fields<AirConsolePlaying>& fields);

    void OnMessage(const DevicePtr& sender, const Json& data) override;

private:
    Ref<AirConsolePlayingInputReceiver> playingInputReceiver;
    Ref<AirConsolePlayerDisconnectedInput> playerDisconnectedInput;
    Ref<InputAllAtOnceReceiver> inputAllAtOnceReceiver;
};
