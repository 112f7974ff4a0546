#include "host/RegisterGame.h"

#include "controllers/RegisterControllers.h"
#include "foundation/RegisterFoundation.h"
#include "frontend/RegisterFrontend.h"
#include "level/RegisterLevel.h"
#include "phonelink/RegisterPhoneLink.h"
#include "platform/RegisterPlatform.h"
#include "progression/RegisterProgression.h"

void RegisterGame(Registry& registry)
{
    RegisterFoundation(registry);
    RegisterPlatform(registry);
    phonelink::RegisterPhoneLink(registry);
    RegisterControllers(registry);
    RegisterLevel(registry);
    RegisterProgression(registry);
    RegisterFrontend(registry);
}
