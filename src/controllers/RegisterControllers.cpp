#include "controllers/RegisterControllers.h"

#include "controllers/ConnectionHandler.h"
#include "engine/data/Registry.h"

void RegisterControllers(Registry& registry)
{
    registry.Add<ConnectionHandler>();
}
