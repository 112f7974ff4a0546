#pragma once

#include "engine/net/ConnectionConfig.h"

enum class NetworkChannelType { Reliable, Unreliable };

/// The channels and time-outs that the companion application expects.
namespace NetworkConfig {

/// One more than there are seats, so that a fifth phone can be told why it cannot play.
inline constexpr int maxNumOfConnections = 5;

const ConnectionConfig& GetConfig();
int GetChannelId(NetworkChannelType channelType);

}  // namespace NetworkConfig
