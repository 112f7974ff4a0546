#include "host/RegisterGame.h"

#include "controllers/RegisterControllers.h"
#include "frontend/RegisterFrontend.h"
#include "phonelink/RegisterPhoneLink.h"
#include "platform/RegisterPlatform.h"

void RegisterGame([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
    RegisterPlatform(registry);
    phonelink::RegisterPhoneLink(registry);
    RegisterControllers(registry);
    RegisterFrontend(registry);
}
