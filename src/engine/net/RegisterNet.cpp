/*
 * Enters the local network discovery type in the given registry.
 */
#include "engine/net/RegisterNet.h"

#include "engine/data/Registry.h"
#include "engine/net/NetworkDiscovery.h"

void RegisterNet(Registry& registry)
{
    registry.Add<NetworkDiscovery>();
}
