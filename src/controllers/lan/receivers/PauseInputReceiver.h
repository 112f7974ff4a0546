#pragma once

#include "controllers/lan/NetworkMessageImplementor.h"

/// Works the pause overlay for the master, though anybody may close it.
/// Only the sound screen can be reached outside a level's.
class PauseInputReceiver final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;

private:
    void OnTogglePause();
    void OnRestartLevel();
    void OnExitLevel();
    void OnChangeVolume(const NetworkMessage& message);
    void OnShowVolume();
    void OnBack();
};
