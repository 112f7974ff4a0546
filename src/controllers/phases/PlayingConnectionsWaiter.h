#pragma once

#include "controllers/phases/SeatKeepingWaiter.h"

class InputAllAtOnceReceiver;
struct NetworkMessage;

/// During play, each player is shown their controls.
class PlayingConnectionsWaiter final : public SeatKeepingWaiter {
public:
    static void Describe(Fields<PlayingConnectionsWaiter>& fields);

    void OnNewDeviceConnected(const DevicePtr& device) override;

    // The local network's controllers send these while browsing, which means nothing during play.
    void OnZupletSelectedNext(const NetworkMessage&) {}
    void OnZupletSelected(const NetworkMessage&) {}

private:
    void SendScreen(DeviceConnection& device) override;
    void WelcomeBack(DeviceConnection& device) override;

    Ref<InputAllAtOnceReceiver> inputAllAtOnceReceiver;
};
