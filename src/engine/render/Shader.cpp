#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <sstream>

namespace {

bool BelongsToEngine(std::string_view uniform)
{
    return uniform.size() > 1 && uniform[0] == 'u' && std::isupper(static_cast<unsigned char>(uniform[1]));
}

/// "vec4(1, 0, 0, 1)" or a bare number, followed by the semicolon.
Vec4 ReadInitialiser(std::string text)
{
    if (const std::size_t open = text.find('('); open != std::string::npos)
        text.erase(0, open + 1);
    std::ranges::replace(text, ',', ' ');
    Vec4 value;
    // Reading stops at what is no number: "0.5;" gives only x, and the closing bracket ends a
    // vec4.
    std::istringstream(text) >> value.x >> value.y >> value.z >> value.w;
    return value;
}

}  // namespace

std::shared_ptr<Shader> Shader::Open(const std::string& path)
{
    const std::string file = (Content::Find(path + ".glsl") ? path : "shaders/" + path) + ".glsl";
    if (!Content::Find(file))
        return nullptr;
    auto shader = std::make_shared<Shader>();
    std::vector<std::string> included;
    shader->Include(file, included);
    // Only now are the uniforms of all included files known, so a name that matches none is found
    // here.
    for (const std::string& name : shader->constant)
        if (!shader->FindProperty(name))
            throw DataError(fmt::format("{}: '#pragma constant {}' names no uniform", file, name));
    return shader;
}

const Shader::Property* Shader::FindProperty(std::string_view property) const
{
    const auto found = std::ranges::find(declared, property, &Property::name);
    return found == declared.end() ? nullptr : &*found;
}

void Shader::Include(const std::string& file, std::vector<std::string>& included)
{
    if (std::ranges::find(included, file) != included.end())
        return;
    // Noted before it is read, so that files which include each other do not recurse without end.
    included.push_back(file);

    std::istringstream lines(Content::ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#include \"")) {
            const std::size_t start = line.find('"') + 1;
            Include("shaders/" + line.substr(start, line.rfind('"') - start), included);
        } else if (line.starts_with("#pragma ")) {
            ReadPragma(line, file);
        } else if (line.starts_with("uniform ")) {
            ReadUniform(line);
        } else {
            text += line + '\n';
        }
    }
}

void Shader::ReadUniform(const std::string& line)
{
    std::string keyword, glslType, declarator;
    std::istringstream(line) >> keyword >> glslType >> declarator;
    // Cuts "_Weights[8];" down to "_Weights".
    Property property{declarator.substr(0, declarator.find_first_of("[;=")), PropertyType::Float, {}};
    // An engine uniform stays in the source, but is not listed as a property.
    if (BelongsToEngine(property.name)) {
        text += line + '\n';
        return;
    }

    if (glslType == "sampler2D") {
        property.type = PropertyType::Texture;
        // A texture brings a second uniform: `_MainTex` also declares `_MainTex_Tiling`, which is
        // not listed as a property either.
        text += fmt::format("uniform vec4 {}_Tiling;\n", property.name);
    } else if (glslType == "vec4") {
        property.type = PropertyType::Vector;
    } else if (glslType == "int") {
        property.type = PropertyType::Int;
    } else if (glslType != "float") {
        throw DataError(fmt::format("shader property '{}' must be an int, float, vec4 or sampler2D", property.name));
    } else if (declarator.find('[') != std::string::npos) {
        property.type = PropertyType::FloatArray;
    }
    if (const std::size_t equals = line.find('='); equals != std::string::npos)
        property.initial = ReadInitialiser(line.substr(equals + 1));

    // For a constant `_Glow` that starts at 1, the text gets `uniform float _Glow = 1;` under
    // `HAS_Glow` and `const float _Glow = 1;` otherwise. The underscore in `HAS_Glow` is the
    // name's own.
    if (!IsConstant(property.name)) {
        text += line + '\n';
    } else if (line.find('=') == std::string::npos) {
        throw DataError(fmt::format("shader property '{}' needs a default to be constant", property.name));
    } else if (property.type == PropertyType::Float || property.type == PropertyType::Vector) {
        // The same declaration either way, so the constant holds exactly the default that the uniform starts at.
        text += fmt::format("#ifdef HAS{}\n{}\n#else\nconst{}\n#endif\n", property.name, line,
                            line.substr(std::string_view("uniform").size()));
    } else {
        throw DataError(fmt::format("shader property '{}' must be a float or vec4 to be constant", property.name));
    }
    declared.push_back(std::move(property));
}

void Shader::ReadPragma(const std::string& line, const std::string& file)
{
    std::string directive, key, word;
    std::istringstream(line) >> directive >> key >> word;
    if (key == "optional") {
        optional.push_back(word);
        return;
    }
    if (key == "constant") {
        // `ReadUniform` chooses the form of the declaration as it meets the uniform, so a name
        // added afterwards would have no effect on it.
        if (FindProperty(word))
            throw DataError(fmt::format("{}: '#pragma constant {}' must come before its uniform", file, word));
        constant.push_back(word);
        return;
    }
    const DataNode value = DataNode::Parse(word, file);
    if (key == "copies")
        copyCount = value.As<int>();
    else if (!defaultState.ReadSetting(key, value))
        throw DataError(fmt::format("{}: unknown pragma '{}'", file, key));
}

// An unknown key changes nothing, and is left to the caller to report with the file's name.
bool RenderState::ReadSetting(std::string_view key, const DataNode& value)
{
    if (key == "blend")
        blend = value.As<Blend>();
    else if (key == "cull")
        cull = value.As<Cull>();
    else if (key == "depthTest")
        depthTest = value.As<bool>();
    else if (key == "depthWrite")
        depthWrite = value.As<bool>();
    else if (key == "order")
        order = value.As<int>();
    else
        return false;
    return true;
}
