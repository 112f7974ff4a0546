#include "host/RegisterGame.h"

void RegisterGame([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
}
