#include "engine/RegisterEngine.h"

void RegisterEngine([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
}
