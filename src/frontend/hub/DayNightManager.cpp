/*
 * Turns the hour into a pair of neighbouring tranches and a blend factor, and applies them to
 * materials, lights, fog, sky and particles. UpdateTimeTranches stores that state and the other
 * operations only read it, so it has to run before them, and again when the hour changes.
 */
#include "frontend/hub/DayNightManager.h"

#include "engine/data/Required.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "frontend/hub/DayNightTranches.h"

namespace {

/// Forwards, over midnight if need be.
int HoursBetween(int from, int to)
{
    constexpr int kHoursPerDay = 24;
    // The added day keeps the sum from going negative: 20 to 6 gives (6 - 20 + 24) % 24 = 10.
    // Equal hours give 0.
    return (to - from + kHoursPerDay) % kHoursPerDay;
}

}  // namespace

void DayNightManager::Describe(Fields<DayNightManager>& fields)
{
    fields.Add("dayNightTranches", &DayNightManager::dayNightTranches);
    fields.Add("lerp", &DayNightManager::lerp);
}

void DayNightManager::UpdateTimeTranches(int hour)
{
    const auto& tranches = Required(dayNightTranches, "dayNightTranches").timeTranches;
    const std::size_t index = dayNightTranches->GetTimeTrancheIdx(hour);
    // Compared before currentTranche moves on. The first update always counts as a change; another
    // one within the same tranche clears the flag.
    justChangeTranche = currentTranche != &tranches[index];
    // Both pointers lead into the asset's vector, which must not be resized while they are in use.
    currentTranche = &tranches[index];
    nextTranche = &tranches[(index + 1) % tranches.size()];
    // With starts at 6, 12 and 20, hour 3 lies 7 hours into the 10 from 20 to 6, so the blend is
    // 0.7.
    lerpValue = InverseLerp(0, float(HoursBetween(currentTranche->start, nextTranche->start)),
                            float(HoursBetween(currentTranche->start, hour)));
}

template <class Value>
Value DayNightManager::Blended(Value TimeTranche::*value) const
{
    return Lerp(currentTranche->*value, nextTranche->*value, blend());
}

void DayNightManager::RecolorizeMaterial(Material& mat) const
{
    mat.SetColor("_Color", Blended(&TimeTranche::materialColor));
    mat.SetColor("_SColor", Blended(&TimeTranche::shadowColor));
}

void DayNightManager::RecolorizeLight(SunLight& light) const
{
    light.color = Blended(&TimeTranche::lightColor);
    light.intensity = Blended(&TimeTranche::dirLightIntensity);
    light.object().SetRotation(
        Lerp(Quat::Euler(currentTranche->dirLightRotation), Quat::Euler(nextTranche->dirLightRotation), blend()));
}

void DayNightManager::RecolorizeFog() const
{
    Atmosphere::current().fog.color = Blended(&TimeTranche::fogColor);
}

void DayNightManager::RecolorizeSky() const
{
    AtmosphereSettings& atmosphere = Atmosphere::current();
    atmosphere.ambientSky = Blended(&TimeTranche::ambientSky);
    atmosphere.ambientGround = Blended(&TimeTranche::ambientGround);
    // The sky is swapped whole, not blended: between 20 and 6, hour 1 (0.5) keeps the current one
    // and hour 2 (0.6) takes the next.
    atmosphere.sky = (blend() <= 0.5f ? currentTranche : nextTranche)->sky;
}

void DayNightManager::RecolorizeCameraBackground(Camera& camera) const
{
    camera.background = Blended(&TimeTranche::fogColor);
}

void DayNightManager::CreateBackParticles(SceneObject& trans) const
{
    ReplaceParticles(trans, currentTranche->backParticles);
}

void DayNightManager::CreateFloorParticles(SceneObject& trans) const
{
    ReplaceParticles(trans, currentTranche->floorParticles);
}

void DayNightManager::ReplaceParticles(SceneObject& holder, const std::vector<Ref<SceneObject>>& templates) const
{
    if (!justChangeTranche)
        return;
    for (const auto& old : holder.children()) {
        // Detached too, so that the holder stops listing it, whenever the destruction takes
        // effect.
        old->SetParent(nullptr);
        Destroy(old);
    }
    for (const auto& original : templates)
        Instantiate(original, holder.position(), holder.rotation(), holder)->SetLocalScale(Vec3::One());
}
