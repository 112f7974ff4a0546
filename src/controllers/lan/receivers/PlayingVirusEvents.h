#pragma once

#include "controllers/lan/NetworkMessageImplementor.h"

/// Takes the damage that the phones deal in a virus event off the event's pool of life.
class PlayingVirusEvents final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;

private:
    void OnPassVirusEvent(const NetworkMessage& message);
    void OnAccelEventAdd(const NetworkMessage& message);
    void OnTapEventAdd(const NetworkMessage& message);
    void OnVoxelEventAdd(const NetworkMessage& message);

    /// False for damage that would heal. What is not finite never gets past the reader.
    bool Deal(float damage);
};
