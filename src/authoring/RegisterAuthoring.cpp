/*
 * Adds the authoring types to the registry; a new type needs its own include and line here.
 */
#include "authoring/RegisterAuthoring.h"

#include "authoring/CameraPlan.h"
#include "authoring/Island.h"
#include "authoring/Rail.h"
#include "authoring/Walkway.h"
#include "engine/data/Registry.h"

void RegisterAuthoring(Registry& registry)
{
    registry.Add<CameraPlan>();
    registry.Add<Island>();
    registry.Add<Walkway>();
    registry.Add<Rail>();
}
