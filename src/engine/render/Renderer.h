#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class RenderQueue;

/// In content, one material or a list with one for each slot.
struct MaterialSlots {
    std::vector<std::shared_ptr<Material>> list;
};

template <>
struct Codec<MaterialSlots> {
    static void Read(MaterialSlots& slots, const DataNode& node, SceneObject* scope);
};

/// The base of whatever cameras see. It shows while it is enabled.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(Fields<Renderer>& fields);

    /// This renderer's own copy of a material, made on first use: changing it changes no other renderer.
    const std::shared_ptr<Material>& material(int slot = 0);
    const Materials& materials();
    /// The materials as they stand, possibly shared with others. There is always at least one.
    const std::shared_ptr<Material>& sharedMaterial(int slot = 0) const;
    const Materials& sharedMaterials() const;
    /// The material is shared until `material()` is next called.
    void SetMaterial(std::shared_ptr<Material> material, int slot = 0);
    void SetMaterials(Materials materials);

    void OnActivate() override;
    void OnDeactivate() override;
    /// Adds "material._Color" and the like, and "material._MainTex.offset", for the first slot.
    Animatable FindAnimatable(std::string_view property) override;

    /// Once a frame, after the game has had its turn, with or without a window.
    virtual void Advance() {}
    /// Hands over what is to be drawn for one camera.
    virtual void Submit(RenderQueue& queue) = 0;

protected:
    /// The content path of the material for a renderer that was given none.
    virtual const char* defaultMaterial() const = 0;

private:
    struct AnimatedProperty;

    mutable MaterialSlots _materials;
    std::vector<std::weak_ptr<Material>> ownCopies;
    std::vector<std::shared_ptr<AnimatedProperty>> animatedProperties;
};
