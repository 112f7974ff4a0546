#include "engine/net/RegisterNet.h"

#include "engine/net/NetworkDiscovery.h"
#include "engine/data/Registry.h"

void RegisterNet(Registry& registry)
{
    registry.Add<NetworkDiscovery>();
}
