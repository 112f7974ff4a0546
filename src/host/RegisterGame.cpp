/*
 * Passes one registry through the register function of each module, from the foundation to the
 * authoring classes. `main.cpp` hands this function to the engine as `registerClasses`, so a new
 * module needs its own call in this list.
 */
#include "host/RegisterGame.h"

#include "authoring/RegisterAuthoring.h"
#include "controllers/RegisterControllers.h"
#include "creatures/RegisterCreatures.h"
#include "foundation/RegisterFoundation.h"
#include "frontend/RegisterFrontend.h"
#include "level/RegisterLevel.h"
#include "phonelink/RegisterPhoneLink.h"
#include "platform/RegisterPlatform.h"
#include "progression/RegisterProgression.h"
#include "traps/RegisterTraps.h"

void RegisterGame(Registry& registry)
{
    RegisterFoundation(registry);
    RegisterPlatform(registry);
    RegisterTraps(registry);
    phonelink::RegisterPhoneLink(registry);
    RegisterControllers(registry);
    RegisterLevel(registry);
    RegisterProgression(registry);
    RegisterFrontend(registry);
    RegisterCreatures(registry);
    RegisterAuthoring(registry);
}
