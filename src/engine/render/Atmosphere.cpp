/*
 * Names the fields of fog, atmosphere and sun for the engine, and keeps the active atmospheres and
 * suns in RenderScene's lists. Activation appends a bare pointer and deactivation erases it, so
 * each list runs in order of activation with the newest last.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"

void Fog::Describe(Fields<Fog>& fields)
{
    fields.Add("enabled", &Fog::enabled);
    fields.Add("color", &Fog::color);
    fields.Add("start", &Fog::start);
    fields.Add("end", &Fog::end);
}

void Atmosphere::Describe(Fields<Atmosphere>& fields)
{
    fields.Add("fog", &Atmosphere::fog);
    fields.Add("ambientSky", &Atmosphere::ambientSky);
    fields.Add("ambientGround", &Atmosphere::ambientGround);
    fields.Add("sky", &Atmosphere::sky);
}

AtmosphereSettings& Atmosphere::current()
{
    RenderScene& scene = Engine::Get<RenderScene>();
    // When the newest atmosphere goes, the one activated before it takes over again. With none
    // active, callers read and change the scene's default.
    return scene.atmospheres.empty() ? scene.defaultAtmosphere : *scene.atmospheres.back();
}

void Atmosphere::OnActivate()
{
    Engine::Get<RenderScene>().atmospheres.push_back(this);
}

void Atmosphere::OnDeactivate()
{
    std::erase(Engine::Get<RenderScene>().atmospheres, this);
}

void SunLight::Describe(Fields<SunLight>& fields)
{
    fields.Add("color", &SunLight::color);
    fields.Add("intensity", &SunLight::intensity);
}

void SunLight::OnActivate()
{
    Engine::Get<RenderScene>().suns.push_back(this);
}

void SunLight::OnDeactivate()
{
    std::erase(Engine::Get<RenderScene>().suns, this);
}
