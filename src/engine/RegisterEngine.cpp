#include "engine/RegisterEngine.h"

#include "engine/physics/RegisterPhysics.h"
#include "engine/ui/RegisterUi.h"

void RegisterEngine([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
    RegisterPhysics(registry);
    RegisterUi(registry);
}
