#pragma once

#include "controllers/lan/NetworkMessageImplementor.h"

/// Passes what the phones do with a level's widgets on to the hub, each for its own controls only and without
/// the repeats.
class PlayingInputReceiver final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;

private:
    void OnNetworkEvtWheelSpun(const NetworkMessage& message);
    void OnNetworkEvtSpringManipulated(const NetworkMessage& message);
    void OnNetworkEvtAccelGyroChanged(const NetworkMessage& message);
    void OnNetworkEvtTapChanged(const NetworkMessage& message);
    void OnNetworkEvtAccelGyroTurned(const NetworkMessage& message);
    void OnNetworkEvtAccelGyroAngularVelocityChanged(const NetworkMessage& message);
    void OnTogglePause();

    template <class Record>
    void RaiseUnlessRepeated(const Event<const Record&>& event, const NetworkMessage& message);
};
