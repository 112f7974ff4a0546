// What the receivers of the pad path share.
#pragma once

#include "controllers/pads/KeyPadDeviceConnection.h"

class ServerInputManager;

std::vector<std::shared_ptr<KeyPadDeviceConnection>> OnlinePads(const ServerInputManager& hub);
/// Toggles the scene's overlay when the master has pressed pause.
void PollMasterPause(const ServerInputManager& hub);
