#include "engine/net/NetworkClock.h"

#include <enet/enet.h>

void SyncNetworkClock()
{
    constexpr std::uint64_t kStart = 1000;  // ENet takes the time 0 for "never"
    enet_time_set(static_cast<enet_uint32>(kStart + static_cast<std::uint64_t>(Time::unscaledNow() * 1000)));
}
