/*
 * Dresses the scenery in the colours and particles of the part of the day that the day-night
 * manager holds. Init puts the back particles in place and refreshes once. After that this code
 * changes nothing by itself unless simulate is on, when each frame picks the tranche for
 * simulationHour and refreshes again.
 */
#include "frontend/hub/HubScenario.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "frontend/hub/DayNightManager.h"
#include "frontend/hub/HubZuplets.h"

void HubScenario::Describe(Fields<HubScenario>& fields)
{
    fields.Add("hubZupletsMenu", &HubScenario::hubZupletsMenu);
    fields.Add("dayNightManager", &HubScenario::dayNightManager);
    fields.Add("floorRenderer", &HubScenario::floorRenderer);
    fields.Add("directionalLight", &HubScenario::directionalLight);
    fields.Add("_backParticlesTrans", &HubScenario::_backParticlesTrans);
    fields.Add("_floorParticlesTrans", &HubScenario::_floorParticlesTrans);
    fields.Add("_particlesDistFromNavMeshBack", &HubScenario::_particlesDistFromNavMeshBack);
    fields.Add("_showBackParticles", &HubScenario::_showBackParticles);
    fields.Add("simulate", &HubScenario::simulate);
    fields.Add("simulationHour", &HubScenario::simulationHour);
}

void HubScenario::OnFrame()
{
    if (!simulate)
        return;
    dayNightManager->UpdateTimeTranches(simulationHour);
    RefreshDayNight();
}

void HubScenario::Init(Vec3 zupletsAreaPosition, Vec3 zupletsAreaSize)
{
    const float frontZ = zupletsAreaPosition.z - zupletsAreaSize.z / 2;
    // With a floor 12 deep centred on z 0, frontZ is -6, so the default distance of -8 gives 6 + 8
    // = 14, which is 8 past the far edge.
    _backParticlesTrans->SetPosition(_backParticlesTrans->position().WithZ(-frontZ - _particlesDistFromNavMeshBack));
    // Replaces any hour set through the fields, so a preview that is switched on later starts from
    // the host's present hour.
    simulationHour = Time::localHour();
    RefreshDayNight();
}

void HubScenario::RefreshDayNight()
{
    // Without a tranche there is nothing to take colours from, so the scenery keeps its look until
    // a later call.
    if (!dayNightManager->hasTranche())
        return;
    dayNightManager->RecolorizeCameraBackground(*hubZupletsMenu->GetComponentInChildren<Camera>());
    dayNightManager->RecolorizeMaterial(*floorRenderer->material());
    dayNightManager->RecolorizeLight(*directionalLight);
    dayNightManager->RecolorizeFog();
    dayNightManager->RecolorizeSky();
    if (_showBackParticles)
        dayNightManager->CreateBackParticles(*_backParticlesTrans);
    dayNightManager->CreateFloorParticles(*_floorParticlesTrans);
}
