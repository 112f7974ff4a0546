#pragma once

#include "engine/scene/SceneObject.h"

class Material;

/// The colours and particles of one stretch of the day.
struct TimeTranche {
    static void Describe(Fields<TimeTranche>& fields);

    std::string name;
    int start = 0;  // hour of the local clock
    Color materialColor;
    Color shadowColor;
    Color lightColor;
    Color fogColor;
    Vec3 dirLightRotation;
    float dirLightIntensity = 1;
    Color ambientSky = Color::Hex(0xb2b6c6);
    Color ambientGround = Color::Hex(0xa096ac);
    std::shared_ptr<Material> sky;                // none: the usual one
    std::vector<Ref<SceneObject>> backParticles;  // templates
    std::vector<Ref<SceneObject>> floorParticles;
};

/// How the hub and the fades between scenes look at each hour of the day.
class DayNightTranches final : public Asset {
public:
    static void Describe(Fields<DayNightTranches>& fields);

    /// A tranche takes over after its starting hour, except the first, which includes it.
    int GetTimeTrancheIdx(int hour) const;
    const TimeTranche& GetTimeTranche(int hour) const { return timeTranches[GetTimeTrancheIdx(hour)]; }
    Color GetTrancheMaterialColor(int hour) const { return GetTimeTranche(hour).materialColor; }

    void Read(const DataNode& node) override;

    std::vector<TimeTranche> timeTranches;  // in order of their starts; never empty
};
