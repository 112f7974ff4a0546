#pragma once

#include "controllers/DeviceConnection.h"

class ServerInputManager;

/// That player wants to go on without those who are missing. The game does once everybody online agrees; a player who
/// is left alone goes back to the menu.
void VoteToContinue(ServerInputManager& hub, const DevicePtr& device);
