#pragma once

#include "engine/render/Shader.h"

class Texture;

/// A shader with values for its properties. One loaded from content is shared by all who name it: change a
/// `Renderer::material()` or a `Clone()` instead. A property that the shader lacks can be set, and has no effect.
class Material final : public Asset {
public:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 scale = Vec2::One();
        Vec2 offset;
    };

    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    /// The copy has the same name.
    std::shared_ptr<Material> Clone() const;

    void Read(const DataNode& node) override;

    const std::shared_ptr<Shader>& shader() const { return program; }
    bool HasProperty(std::string_view property) const;

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, {value}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, float(value)); }
    std::span<const float> GetFloatArray(std::string_view property) const;
    void SetFloatArray(std::string_view property, std::span<const float> numbers);

    const TextureSlot& GetTextureSlot(std::string_view property) const;
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vec2 GetTextureOffset(std::string_view property) const { return GetTextureSlot(property).offset; }
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureScale(std::string_view property) const { return GetTextureSlot(property).scale; }
    void SetTextureScale(std::string_view property, Vec2 scale);

    /// Takes over one property of any type, if `source` has it. A texture comes with its scale and offset.
    void CopyProperty(std::string_view property, const Material& source);

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    RenderState state;

private:
    void ReadProperty(std::string_view property, const DataNode& value);

    std::shared_ptr<Shader> program;
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, std::vector<float>, std::less<>> arrays;
    std::map<std::string, TextureSlot, std::less<>> textures;
};
