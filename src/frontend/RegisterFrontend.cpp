#include "frontend/RegisterFrontend.h"

#include "engine/data/Registry.h"
#include "frontend/selection/ConnectedPlayerData.h"

void RegisterFrontend(Registry& registry)
{
    registry.Add<ConnectedPlayerData>();
}
