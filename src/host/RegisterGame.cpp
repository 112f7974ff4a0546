#include "host/RegisterGame.h"

#include "controllers/RegisterControllers.h"
#include "frontend/RegisterFrontend.h"
#include "phonelink/RegisterPhoneLink.h"
#include "foundation/RegisterFoundation.h"
#include "platform/RegisterPlatform.h"
#include "level/RegisterLevel.h"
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
