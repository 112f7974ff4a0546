/*
 * Keeps a shader together with the values that override its defaults, in three maps by property
 * name: vectors, arrays of numbers, and textures. Colours, floats and ints all go through
 * SetVector and share the first map. Read checks each name against the shader, while the setters
 * store whatever they are given. A vector that was never set falls back to the shader's initial
 * value; an array or a texture falls back to an empty one.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <fmt/core.h>

namespace {

/// Looks before it builds a key, since properties are set every frame.
template <class Map>
auto& EntryOf(Map& map, std::string_view key)
{
    // The maps compare with std::less<>, so the view itself can be looked up, and a string is made
    // only the first time a property is set.
    const auto found = map.find(key);
    return found != map.end() ? found->second : map[std::string(key)];
}

Vec4 AsVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader)
{
    if (!shader)
        throw std::invalid_argument("A material needs a shader");
    auto material = std::make_shared<Material>();
    material->name = shader->name;
    material->state = shader->state();
    // Moved last, because the name and the state are read through it above.
    material->program = std::move(shader);
    return material;
}

std::shared_ptr<Material> Material::Clone() const
{
    // The values are copied, so setting one on the copy leaves this material alone. The shader and
    // the textures themselves stay shared.
    return std::make_shared<Material>(*this);
}

void Material::Read(const DataNode& node)
{
    const DataNode shaderName = node["shader"];
    program = shaderName ? shaderName.As<std::shared_ptr<Shader>>() : Content::Load<Shader>("lit");
    if (!program)
        node.Fail("a material needs a shader");
    // The shader's own state comes first, so that the settings below change only what they name.
    state = program->state();
    // Each key is offered to the render state first, and only one that it does not take is read as
    // a property. ReadProperty relies on the program being set by now.
    for (const auto& [key, value] : node.entries())
        if (key != "shader" && !state.ReadSetting(key, value))
            ReadProperty(key == "color" ? "_Color" : key == "texture" ? "_MainTex" : key, value);
}

void Material::ReadProperty(std::string_view property, const DataNode& value)
{
    const Shader::Property* declared = program->FindProperty(property);
    if (!declared)
        value.Fail(fmt::format("the shader '{}' has no property '{}'", program->name, property));

    switch (declared->type) {
    case Shader::PropertyType::Int:
    case Shader::PropertyType::Float: SetFloat(property, value.As<float>()); break;
    // A vector is written as a colour is, and its r, g, b and a become x, y, z and w.
    case Shader::PropertyType::Vector: SetColor(property, value.As<Color>()); break;
    case Shader::PropertyType::FloatArray: SetFloatArray(property, value.As<std::vector<float>>()); break;
    case Shader::PropertyType::Texture:
        // A map replaces the whole slot, with scale one and offset zero where it names none. A
        // plain texture leaves the slot's scale and offset as they are.
        if (value.isMap()) {
            value.AllowOnly({"texture", "scale", "offset"});
            EntryOf(textures, property) = {value.Get<std::shared_ptr<Texture>>("texture", nullptr),
                                           value.Get("scale", Vec2::One()), value.Get("offset", Vec2())};
        } else {
            SetTexture(property, value.As<std::shared_ptr<Texture>>());
        }
        break;
    }
}

bool Material::HasProperty(std::string_view property) const
{
    return program && program->FindProperty(property);
}

Color Material::GetColor(std::string_view property) const
{
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetColor(std::string_view property, Color value)
{
    SetVector(property, AsVector(value));
}

Vec4 Material::GetVector(std::string_view property) const
{
    if (const auto found = values.find(property); found != values.end())
        return found->second;
    const Shader::Property* declared = program ? program->FindProperty(property) : nullptr;
    return declared ? declared->initial : Vec4();
}

void Material::SetVector(std::string_view property, Vec4 value)
{
    EntryOf(values, property) = value;
}

// The span looks into this material's own storage, so it must not be kept past the next change of
// that array or the life of the material.
std::span<const float> Material::GetFloatArray(std::string_view property) const
{
    const auto found = arrays.find(property);
    return found == arrays.end() ? std::span<const float>() : found->second;
}

void Material::SetFloatArray(std::string_view property, std::span<const float> numbers)
{
    EntryOf(arrays, property).assign(numbers.begin(), numbers.end());
}

const Material::TextureSlot& Material::GetTextureSlot(std::string_view property) const
{
    // Static, since a reference to it is returned and must outlive the call.
    static const TextureSlot kEmpty;
    const auto found = textures.find(property);
    return found == textures.end() ? kEmpty : found->second;
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const
{
    return GetTextureSlot(property).texture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture)
{
    // A new slot starts with scale one and no offset; one that exists keeps its own.
    EntryOf(textures, property).texture = std::move(texture);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset)
{
    EntryOf(textures, property).offset = offset;
}

void Material::SetTextureScale(std::string_view property, Vec2 scale)
{
    EntryOf(textures, property).scale = scale;
}

void Material::CopyProperty(std::string_view property, const Material& source)
{
    if (!source.HasProperty(property))
        return;
    // The type comes from the source's shader, and HasProperty has made sure that both the shader
    // and the property exist. What the source never set is copied too: its shader's initial vector
    // becomes a value set here, and an empty slot takes the place of a texture.
    switch (source.program->FindProperty(property)->type) {
    case Shader::PropertyType::Texture: EntryOf(textures, property) = source.GetTextureSlot(property); break;
    case Shader::PropertyType::FloatArray: SetFloatArray(property, source.GetFloatArray(property)); break;
    default: SetVector(property, source.GetVector(property));
    }
}
