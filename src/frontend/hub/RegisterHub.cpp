/*
 * Adds the hub's component types to the registry it is given, one `Add` call per type. The type is
 * a template argument, so a new hub component needs its own call as well as an include that
 * declares it.
 */
#include "frontend/hub/RegisterHub.h"

#include "engine/data/Registry.h"
#include "frontend/hub/DayNightManager.h"
#include "frontend/hub/FirstZupletsIntro.h"
#include "frontend/hub/HubCamera.h"
#include "frontend/hub/HubScenario.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/hub/WifiIcon.h"
#include "frontend/hub/grid/TiledNavMesh.h"
#include "frontend/hub/grid/TiledNavMeshWander.h"

void RegisterHub(Registry& registry)
{
    registry.Add<DayNightManager>();
    registry.Add<FirstZupletsIntro>();
    registry.Add<HubCamera>();
    registry.Add<HubScenario>();
    registry.Add<HubZupletsMenu>();
    registry.Add<HubZupletsMenuServer>();
    registry.Add<WifiIcon>();
    registry.Add<TiledNavMesh>();
    registry.Add<ZupletsTiledNavmesh>();
    registry.Add<TiledNavMeshAgent>();
    registry.Add<TiledNavMeshWander>();
}
