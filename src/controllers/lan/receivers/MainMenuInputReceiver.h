#pragma once

#include "controllers/lan/NetworkMessageImplementor.h"

/// Passes what the phones do in the menu on to the hub. Only the master chooses.
class MainMenuInputReceiver final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;

private:
    void OnOptionSelected(const NetworkMessage& message);
    void OnFirstZupletsIntroInput(const NetworkMessage& message);
    void OnLevelSelected(const NetworkMessage& message);
};
