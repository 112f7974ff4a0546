/*
 * Holds the materials of whatever cameras draw, and lets animations change the first one. Reads go
 * through `sharedMaterials()`, which fills empty slots with the default. `material()` puts a clone
 * in place of a shared material, and `ownCopies` remembers which clones are this renderer's. While
 * active, the renderer is listed in `RenderScene`.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

// Null leaves the list empty, which `sharedMaterials()` later turns into a single default
// material.
void Codec<MaterialSlots>::Read(MaterialSlots& slots, const DataNode& node, SceneObject*)
{
    if (node.isList())
        slots.list = node.As<Renderer::Materials>();
    else if (node.isNull())
        slots.list.clear();
    else
        slots.list = {node.As<std::shared_ptr<Material>>()};
}

/// Goes through the renderer each time, since the game may swap the material under a running animation.
struct Renderer::AnimatedProperty {
    static void Get(const void* self, float* channels)
    {
        const auto& property = *static_cast<const AnimatedProperty*>(self);
        // Reads the shared material, since `material()` would clone it just to look.
        const Material& material = *property.renderer->sharedMaterial();
        const Vec2 offset = material.GetTextureOffset(property.name);
        const Vec4 value = property.isOffset() ? Vec4{offset.x, offset.y} : material.GetVector(property.name);
        const float numbers[] = {value.x, value.y, value.z, value.w};
        std::copy_n(numbers, property.channels, channels);
    }

    static void Set(void* self, const float* channels)
    {
        const auto& property = *static_cast<const AnimatedProperty*>(self);
        // Channels beyond the property's own stay 0: a float goes to `SetVector` as {v, 0, 0, 0}.
        float numbers[4] = {};
        std::copy_n(channels, property.channels, numbers);
        Material& material = *property.renderer->material();
        if (property.isOffset())
            material.SetTextureOffset(property.name, {numbers[0], numbers[1]});
        else
            material.SetVector(property.name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    }

    // Two channels mean an offset, as `FindAnimatable` gives other properties 1 or 4.
    bool isOffset() const { return channels == 2; }

    Renderer* renderer;
    std::string name;
    int channels;
};

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Add("material", &Renderer::_materials);
}

const std::shared_ptr<Material>& Renderer::material(int slot)
{
    // A reference into the list: once the slot holds the clone, `current` names the clone, which
    // is then remembered and returned. A slot past the end throws here, before it can index
    // `ownCopies`.
    const std::shared_ptr<Material>& current = sharedMaterial(slot);
    ownCopies.resize(_materials.list.size());
    // Another material put in by `SetMaterial` differs from the remembered copy, and so is cloned
    // in its turn.
    if (ownCopies[slot].lock() != current) {
        _materials.list[slot] = current->Clone();
        ownCopies[slot] = current;
    }
    return current;
}

const Renderer::Materials& Renderer::materials()
{
    for (int slot = 0; slot < std::ssize(sharedMaterials()); ++slot)
        material(slot);
    return _materials.list;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial(int slot) const
{
    return sharedMaterials().at(slot);
}

const Renderer::Materials& Renderer::sharedMaterials() const
{
    if (_materials.list.empty())
        _materials.list.emplace_back();
    for (std::shared_ptr<Material>& slot : _materials.list)
        if (!slot)
            slot = Content::Load<Material>(defaultMaterial());
    return _materials.list;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, int slot)
{
    // In place: a trap tints its effect's emitters at each launch.
    Materials& all = _materials.list;
    // Fills the list, so that `back()` has an element. With one material and slot 3, slots 1 and 2
    // come to share it and slot 3 takes the new one.
    sharedMaterials();
    if (slot >= std::ssize(all)) {
        const std::shared_ptr<Material> last = all.back();
        all.resize(slot + 1, last);
    }
    all[slot] = std::move(material);
}

void Renderer::SetMaterials(Materials materials)
{
    _materials.list = std::move(materials);
}

void Renderer::OnActivate()
{
    Engine::Get<RenderScene>().renderers.push_back(this);
}

void Renderer::OnDeactivate()
{
    std::erase(Engine::Get<RenderScene>().renderers, this);
}

Animatable Renderer::FindAnimatable(std::string_view property)
{
    constexpr std::string_view kPrefix = "material.", kOffset = ".offset";
    if (!property.starts_with(kPrefix))
        return Component::FindAnimatable(property);

    property.remove_prefix(kPrefix.size());
    const bool isOffset = property.ends_with(kOffset);
    if (isOffset)
        property.remove_suffix(kOffset.size());
    const Shader::Property* declared = sharedMaterial()->shader()->FindProperty(property);
    // A texture can be animated only by its offset, and nothing else has one:
    // "material._Color.offset" finds nothing.
    if (!declared || isOffset != (declared->type == Shader::PropertyType::Texture))
        return {};

    auto found = std::ranges::find(animatedProperties, property, &AnimatedProperty::name);
    if (found == animatedProperties.end()) {
        const int channels = isOffset ? 2 : declared->type == Shader::PropertyType::Vector ? 4 : 1;
        // The entry is handed out by address, so each has its own allocation, which stays put when
        // the vector grows.
        found = animatedProperties.insert(
            found, std::make_shared<AnimatedProperty>(AnimatedProperty{this, declared->name, channels}));
    }
    return {found->get(), (*found)->channels, false, &AnimatedProperty::Get, &AnimatedProperty::Set};
}
