#pragma once

#include "creatures/generation/ZupletSkin.h"
#include "engine/scene/Component.h"

class ProceduralBase;
class ProceduralConfig;

/// Draws new looks, and makes dressed creatures from them.
class ZupletsFactory : public Component {
public:
    using ZupletAIType = ::ZupletAIType;
    using Configs = std::vector<std::shared_ptr<ProceduralConfig>>;

    static void Describe(Fields<ZupletsFactory>& fields);

    void OnCreate() override;

    static ZupletFamilySubType GetRandomSubTypeOf(ZupletFamily family);
    static ZupletFamily GetFamilyOfFamilySubtype(ZupletFamilySubType subType);
    std::shared_ptr<ProceduralConfig> GetProceduralConfig(ZupletFamilySubType subType, ZupletShape shape) const;
    std::shared_ptr<ProceduralConfig> GetProceduralConfig(ZupletFamily family, ZupletShape shape) const;
    Configs GetProceduralConfigsOfFamily(ZupletFamily family) const;
    Configs GetProceduralConfigsOfFamilySubtype(ZupletFamilySubType subType) const;
    ZupletFamilySubType GetFamilySubTypeOfZuplet(const ZupletSkin& skin) const;

    /// Never null: it throws when there is no config to draw from.
    std::shared_ptr<ZupletSkin> GetProceduralZupletSkin(const std::shared_ptr<ProceduralConfig>& config) const;
    std::shared_ptr<ZupletSkin> GetProceduralZupletSkin(ZupletFamilySubType subType, ZupletShape shape) const;
    std::shared_ptr<ZupletSkin> GetProceduralZupletSkin(ZupletFamily family, ZupletShape shape) const;

    /// The creature comes active and at the top of the scene. It shares the skin, and writes prop changes into it.
    Ref<SceneObject> CreateProceduralZuplet(const std::shared_ptr<ZupletSkin>& skin, ZupletAIType use);
    Ref<SceneObject> CreateProceduralZuplet(const std::shared_ptr<ProceduralConfig>& config, ZupletAIType use);
    Ref<SceneObject> CreateProceduralZuplet(ZupletFamily family, ZupletShape shape, ZupletAIType use);

    /// Takes off whatever cannot be worn with it.
    static void AddPropToZuplet(ProceduralBase& zuplet, std::shared_ptr<PropDef> propDef);
    static void AddPropsToZuplet(ProceduralBase& zuplet, const ZupletSkin& skin);
    static void RemovePropOfZuplet(ProceduralBase& zuplet, PropType slot);
    static void RemoveAllPropsOfZuplet(ProceduralBase& zuplet);
    static void OverrideDanceClip(ProceduralBase& zuplet, const std::shared_ptr<AnimationClip>& clip);

protected:
    /// Gets every body material that the factory hands out, so that a subclass can swap its shader.
    virtual void ChangeShaderToMobileVersion(Material& /*material*/) {}

private:
    using Templates = std::array<Ref<SceneObject>, kZupletUseCount>;
    using ConfigsByShape = std::array<Configs, kZupletShapeCount>;

    const Templates& TemplatesOf(ZupletShape shape) const;
    const ConfigsByShape& ConfigsOf(ZupletFamily family) const;
    std::shared_ptr<Material> CopyBodyMaterial(const ZupletSkin& skin);
    std::shared_ptr<Material> CopyHornsMaterial(const ZupletSkin& skin);
    void DressArms(const ProceduralBase& zuplet, const ZupletSkin& skin);
    void DressFace(const ProceduralBase& zuplet, const ZupletSkin& skin) const;
    void DressEars(const ProceduralBase& zuplet, const ZupletSkin& skin);

    bool trace = false;
    Templates _squareProceduralTemplates, _triangleProceduralTemplates, _sphereProceduralTemplates;
    Configs squareMovementConfigs, squareTemperatureConfigs, squareLightConfigs;
    Configs triangleMovementConfigs, triangleTemperatureConfigs, triangleLightConfigs;
    Configs sphereMovementConfigs, sphereTemperatureConfigs, sphereLightConfigs;

    std::shared_ptr<Material> faceMaterial;
    ConfigsByShape movementConfigs, temperatureConfigs, lightConfigs;
};
