#pragma once

#include "engine/data/Asset.h"

enum class Blend { Opaque, Cutout, Alpha, Additive };
enum class Cull { Back, Front, None };

/// How a material's triangles meet the picture.
struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    std::optional<bool> depthWrite;  // by default only solid things write
    int order = 0;                   // among see-through things, a lower one is drawn earlier

    /// False when `key` names none of the above.
    bool ReadSetting(std::string_view key, const DataNode& value);
    bool isSolid() const { return blend == Blend::Opaque || blend == Blend::Cutout; }
};

/// A GLSL file that holds both stages (see docs/picture.md). Its uniforms are the properties of a material, and their
/// initialisers the defaults; those named like `uModel` belong to the engine. Nothing is compiled until it is drawn.
class Shader final : public Asset {
public:
    enum class PropertyType { Int, Float, Vector, FloatArray, Texture };

    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        Vec4 initial;
    };

    /// "lit" is short for "shaders/lit".
    static std::shared_ptr<Shader> Open(const std::string& path);

    /// With its includes expanded.
    const std::string& source() const { return text; }
    const std::vector<Property>& properties() const { return declared; }
    const Property* FindProperty(std::string_view property) const;
    const RenderState& state() const { return defaultState; }
    /// How many times each mesh is drawn.
    int copies() const { return copyCount; }
    /// A float or vector named by `#pragma optional` leaves out the code under `HAS_name` while a material holds 0s.
    bool IsOptional(std::string_view property) const { return std::ranges::find(optional, property) != optional.end(); }
    /// A float or vector named by `#pragma constant` before its uniform is compiled in at its default, and read as a
    /// uniform (under `HAS_name`) only while a material gives it another value: a knob that hardly any material turns
    /// then costs no read at each vertex or pixel.
    bool IsConstant(std::string_view property) const { return std::ranges::find(constant, property) != constant.end(); }

private:
    void Include(const std::string& file, std::vector<std::string>& included);
    void ReadUniform(const std::string& line);
    void ReadPragma(const std::string& line, const std::string& file);

    std::string text;
    std::vector<Property> declared;
    RenderState defaultState;
    int copyCount = 1;
    std::vector<std::string> optional;
    std::vector<std::string> constant;
};
