#pragma once

#include "engine/scene/Component.h"

class Camera;
class DayNightTranches;
class Material;
class SunLight;
struct TimeTranche;

/// Knows which stretch of the day it is, and colours things to match.
class DayNightManager final : public Component {
public:
    static void Describe(Fields<DayNightManager>& fields);

    void OnActivate() override { UpdateTimeTranches(Time::localHour()); }

    void UpdateTimeTranches(int hour);
    /// False until the first update, which the operations below need.
    bool hasTranche() const { return currentTranche != nullptr; }

    void RecolorizeMaterial(Material& mat) const;
    void RecolorizeLight(SunLight& light) const;
    void RecolorizeFog() const;
    /// The backdrop and the ambient light.
    void RecolorizeSky() const;
    void RecolorizeCameraBackground(Camera& camera) const;
    // These replace the holder's children, if the last update changed the tranche.
    void CreateBackParticles(SceneObject& trans) const;
    void CreateFloorParticles(SceneObject& trans) const;

private:
    float blend() const { return lerp ? lerpValue : 0; }
    template <class Value>
    Value Blended(Value TimeTranche::*value) const;
    void ReplaceParticles(SceneObject& holder, const std::vector<Ref<SceneObject>>& templates) const;

    std::shared_ptr<DayNightTranches> dayNightTranches;
    bool lerp = false;  // blends towards the next tranche as the hours pass

    const TimeTranche* currentTranche = nullptr;
    const TimeTranche* nextTranche = nullptr;
    float lerpValue = 0;
    bool justChangeTranche = false;
};
