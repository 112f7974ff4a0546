#pragma once

#include "engine/scene/Component.h"
#include "foundation/effects/GridShadingConfig.h"

class Material;
class Renderer;

/// The grid materials that stand in for a creature's own.
struct MaterialSet {
    static void Describe(Fields<MaterialSet>& fields);

    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Material> faceMaterial;
};

/// Dissolves the creature that is its parent into a glowing grid, and back, keeping the creature's own colours.
class GridShadingController final : public Component {
public:
    static void Describe(Fields<GridShadingController>& fields);

    /// Takes note of the creature's renderers and of their materials as they are now.
    void Init();
    /// Starts a shading `t` seconds into it.
    void Shade(const GridShadingConfig& config, float t = 0);
    void InitMaterials();
    void UpdateMaterials();
    void ResetMaterials();
    void Merge() {}
    /// One of each material that a shading may put on the creature.
    std::vector<std::shared_ptr<Material>> SampleMaterials() const;

    bool hasDisappeared() const { return T >= currConfig.loopTime && !currConfig.resetMaterials; }
    bool hasAppeared() const { return !hasDisappeared() && !animating; }
    bool isDisappearing() const { return animating && T < currConfig.loopTime && !currConfig.resetMaterials; }
    bool isAppearing() const { return animating && T < currConfig.loopTime && currConfig.resetMaterials; }

    void OnBegin() override;
    void OnFrame() override;

    GridShadingConfig appearConfig;
    GridShadingConfig exitConfig;
    GridShadingConfig enterTubeConfig;
    GridShadingConfig deathConfig;
    GridShadingConfig stunnedConfig;
    GridShadingConfig currConfig;  // a copy of the one in use
    float T = 0;                   // seconds into it
    bool animating = false;

private:
    struct RendererMaterials {
        Ref<Renderer> renderer;
        std::vector<std::shared_ptr<Material>> originals;
    };

    Vec2 GridScale() const;
    std::shared_ptr<Material> ShadedCopyOf(const Material& original, const MaterialSet& set, Vec2 gridScale) const;

    std::vector<MaterialSet> materialSet;  // for single and for double shading
    Vec2 nearPair{5, 1};                   // a distance from the camera, and the grid's scale there
    Vec2 farPair{15, 3};
    Color toColor = Color::White();
    bool autoInit = false;
    std::vector<RendererMaterials> rendererMaterials;
};
