#include "controllers/RegisterControllers.h"

#include "controllers/ConnectionHandler.h"
#include "controllers/local/RegisterLocalInput.h"
#include "engine/data/Registry.h"

void RegisterControllers(Registry& registry)
{
    RegisterLocalInput(registry);
    registry.Add<ConnectionHandler>();
}
