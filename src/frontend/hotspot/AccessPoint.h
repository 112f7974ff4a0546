// What the screens need to know of the host's own Wi-Fi network.
#pragma once

#include "engine/core/Ref.h"

class NetworkServerStates;
class UiText;

/// The phase machine that has an access point. Empty on the other controller paths.
Ref<NetworkServerStates> LocalNetworkStates();
bool IsAccessPointOn();
/// The pass phrase is there to be read off the television. It goes nowhere else.
void ShowAccessPoint(UiText& networkName, UiText& passPhrase);
