/*
 * Passes the registry on to RegisterGame and adds nothing of its own.
 */
#include "host/RegisterGame.h"
#include "support/TestWorld.h"

void RegisterLinkedClasses(Registry& registry)
{
    RegisterGame(registry);
}
