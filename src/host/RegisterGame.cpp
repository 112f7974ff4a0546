#include "host/RegisterGame.h"

#include "controllers/RegisterControllers.h"
#include "frontend/RegisterFrontend.h"
#include "phonelink/RegisterPhoneLink.h"
#include "foundation/RegisterFoundation.h"
#include "platform/RegisterPlatform.h"

void RegisterGame([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
    RegisterFoundation(registry);
    RegisterPlatform(registry);
    phonelink::RegisterPhoneLink(registry);
    RegisterControllers(registry);
    RegisterFrontend(registry);
    RegisterControllers(registry);
}
