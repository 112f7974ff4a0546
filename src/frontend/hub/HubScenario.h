#pragma once

#include "engine/scene/Component.h"

class DayNightManager;
class HubZuplets;
class Renderer;
class SunLight;

/// The scenery around a crowd, dressed for the hour of the host's clock.
class HubScenario final : public Component {
public:
    static void Describe(Fields<HubScenario>& fields);

    void OnFrame() override;

    /// Takes the centre and the size of the crowd's floor.
    void Init(Vec3 zupletsAreaPosition, Vec3 zupletsAreaSize);
    void RefreshDayNight();

    /// A preview: the scenery follows `simulationHour` instead of the clock.
    bool simulate = false;
    int simulationHour = 0;

private:
    Ref<HubZuplets> hubZupletsMenu;
    Ref<DayNightManager> dayNightManager;
    Ref<Renderer> floorRenderer;
    Ref<SunLight> directionalLight;
    Ref<SceneObject> _backParticlesTrans;
    Ref<SceneObject> _floorParticlesTrans;
    float _particlesDistFromNavMeshBack = -8;  // negative is behind the floor
    bool _showBackParticles = true;
};
