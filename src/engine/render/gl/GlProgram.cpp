/*
 * Compiles one shader source twice, as a vertex and as a fragment stage, links the two and looks
 * up the uniform locations that draws need. The constructor stops at the first step that fails and
 * leaves `isUsable` false, with no location filled in.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

GlProgram::GlProgram(std::shared_ptr<Shader> source, const std::string& defines, bool reportsErrors)
    : shader(std::move(source))
{
    isUsable = Attach(GL_VERTEX_SHADER, "#define VERTEX\n" + defines, reportsErrors) &&
               Attach(GL_FRAGMENT_SHADER, "#define FRAGMENT\n" + defines, reportsErrors) && Link(reportsErrors);
    if (!isUsable)
        return;

    // glUniform1i writes to the program in use, so this one must be current before its units are
    // set. The values then stay with the program.
    GlState::UseProgram(name);
    if (const GLuint block = glGetUniformBlockIndex(name, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, 0);
    glUniform1i(Location("uPicture"), kPicture);
    // A name that the program lacks gives location -1, which OpenGL ignores, so no shader has to
    // declare these.
    for (const char* sampler : {"uBloom", "uDepth", "uMask"})
        glUniform1i(Location(sampler), kSecondary);
    model = Location("uModel");
    normalMatrix = Location("uNormalMatrix");
    // Entry i belongs to the shader's property i, which `Painter::SetProperties` relies on.
    for (const Shader::Property& property : shader->properties())
        properties.push_back({Location(property.name.c_str()), Location((property.name + "_Tiling").c_str())});
}

bool GlProgram::Attach(GLenum stage, const std::string& defines, bool reportsErrors)
{
    const GLuint part = glCreateShader(stage);
    // The version must come before any define.
    const char* pieces[] = {"#version 330 core\n", defines.c_str(), shader->source().c_str()};
    glShaderSource(part, std::size(pieces), pieces, nullptr);
    glCompileShader(part);

    GLint isCompiled = 0;
    glGetShaderiv(part, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) {
        glAttachShader(name, part);
    } else if (reportsErrors) {
        char report[1024] = {};
        glGetShaderInfoLog(part, sizeof report, nullptr, report);
        Log::Error("The shader '{}' does not compile: {}", shader->path, report);
    }
    // An attached stage is only marked here, and goes once it is detached.
    glDeleteShader(part);
    return isCompiled;
}

bool GlProgram::Link(bool reportsErrors)
{
    glLinkProgram(name);
    // The stages' syntax trees are freed only once they are detached.
    GLuint stages[2] = {};
    glGetAttachedShaders(name, std::size(stages), nullptr, stages);
    for (const GLuint stage : stages)
        glDetachShader(name, stage);

    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked && reportsErrors) {
        char report[1024] = {};
        glGetProgramInfoLog(name, sizeof report, nullptr, report);
        Log::Error("The shader '{}' does not link: {}", shader->path, report);
    }
    return isLinked;
}
