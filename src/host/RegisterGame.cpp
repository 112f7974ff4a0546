#include "host/RegisterGame.h"

#include "platform/RegisterPlatform.h"

void RegisterGame([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
    RegisterPlatform(registry);
}
