#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/GlObjects.h"

/// A shader compiled with one set of definitions. One that fails to compile is logged once, unless told not to, and
/// draws nothing.
class GlProgram {
public:
    /// Texture units. Those of a material's own textures count up from `kFirstMaterialUnit`.
    enum Unit : GLuint { kPicture, kSecondary, kFirstMaterialUnit };

    struct Locations {
        GLint value = -1;
        GLint tiling = -1;
    };

    /// `reportsErrors` is false off the main thread, where the log may not be written: the main thread reports the same
    /// error when it compiles the shader itself.
    GlProgram(std::shared_ptr<Shader> shader, const std::string& defines, bool reportsErrors = true);

    GLint Location(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    std::shared_ptr<Shader> shader;
    GlObject<GlKind::Program> name;
    bool isUsable = false;
    std::vector<Locations> properties;  // in the shader's order
    GLint model = -1;
    GLint normalMatrix = -1;

private:
    bool Attach(GLenum stage, const std::string& defines, bool reportsErrors);
    bool Link(bool reportsErrors);
};
