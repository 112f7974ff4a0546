/*
 * Makes, fills and deletes OpenGL objects, and keeps a record of some context state so that calls
 * which would change nothing are skipped. Geometry and targets set themselves up once when
 * constructed, and are then bound or filled again as needed. The record belongs to the calling
 * thread, and holds only while the settings it covers are changed through the functions of
 * GlState. Deleting a program and clearing depth both go through that record, to keep it true.
 */
#include "engine/render/gl/GlObjects.h"

#include <cmath>
#include <optional>
#include <stdexcept>

GLuint CreateGlObject(GlKind kind)
{
    GLuint name = 0;
    switch (kind) {
    case GlKind::Texture: glGenTextures(1, &name); break;
    case GlKind::Buffer: glGenBuffers(1, &name); break;
    case GlKind::VertexArray: glGenVertexArrays(1, &name); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GlKind::Sampler: glGenSamplers(1, &name); break;
    case GlKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void DeleteGlObject(GlKind kind, GLuint name)
{
    switch (kind) {
    case GlKind::Texture: glDeleteTextures(1, &name); break;
    case GlKind::Buffer: glDeleteBuffers(1, &name); break;
    case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case GlKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GlKind::Sampler: glDeleteSamplers(1, &name); break;
    case GlKind::Program:
        // GL may give the name of a deleted program to a new one. If the record still held it,
        // UseProgram would take the new program for the current one and skip the call.
        GlState::ForgetProgram(name);
        glDeleteProgram(name);
        break;
    }
}

GlGeometry::GlGeometry()
{
    // The vertex array comes first, as it records the index buffer and the attributes set below.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const std::pair<GLint, std::size_t> attributes[] = {{3, offsetof(Vertex, position)},
                                                        {3, offsetof(Vertex, normal)},
                                                        {2, offsetof(Vertex, uv)},
                                                        {4, offsetof(Vertex, color)}};
    GLuint location = 0;
    for (const auto& [count, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Each attribute also keeps the buffer bound to GL_ARRAY_BUFFER at this call. Locations
        // run from 0 in the order of the table: position 0, normal 1, uv 2, color 3.
        glVertexAttribPointer(location++, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

void GlGeometry::Upload(const Geometry& geometry, GLenum usage)
{
    glBindVertexArray(vertexArray);
    // The vertex array brings back its index buffer but not this binding, which has to be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(geometry.vertices) * sizeof(Vertex), geometry.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(geometry.indices) * sizeof(GLuint), geometry.indices.data(),
                 usage);
    indexCount = static_cast<int>(geometry.indices.size());
}

GlTarget::GlTarget(PixelSize size) : size(size)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is only level 0. With the default filter, which reads mipmaps, the texture would
    // otherwise be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void GlTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
}

void ClearDepthIn(const Rect& rect, float depth)
{
    // Rounds inwards, so that only pixels wholly inside are cleared: from 10.4 to 20.7 gives 11 to
    // 20, 9 pixels wide. A rectangle that holds no whole pixel changes nothing.
    const int left = static_cast<int>(std::ceil(rect.x)), bottom = static_cast<int>(std::ceil(rect.y));
    const int right = static_cast<int>(std::floor(rect.max().x)), top = static_cast<int>(std::floor(rect.max().y));
    if (left >= right || bottom >= top)
        return;
    GlState::Switch(GL_SCISSOR_TEST, true);
    glScissor(left, bottom, right - left, top - bottom);
    glClearDepthf(depth);
    // glClear leaves depth alone while depth writes are off. They stay on afterwards.
    GlState::DepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    GlState::Switch(GL_SCISSOR_TEST, false);
}

void CopyFramebuffer(GLuint from, GLuint to, PixelSize size, GLbitfield buffers)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // GL allows only GL_NEAREST when depth is among the buffers. Both framebuffers stay bound, one
    // for reading and one for drawing.
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, buffers, GL_NEAREST);
}

namespace GlState {

namespace {

// An empty value means not known, which equals no setting, so the next call always reaches GL.
struct Known {
    std::optional<bool> switches[4];  // blend, cull face, depth test, scissor test
    std::optional<GLenum> cullFace;
    std::optional<GLenum> frontFace;
    std::optional<bool> depthMask;
    std::optional<GLuint> program;
};

// Each thread that draws has a context of its own.
thread_local Known known;

template <class Value>
bool Changes(std::optional<Value>& setting, Value value)
{
    if (setting == value)
        return false;
    // Recorded before GL is told, so a caller that gets true must make the call.
    setting = value;
    return true;
}

std::optional<bool>& SwitchOf(GLenum capability)
{
    switch (capability) {
    case GL_BLEND: return known.switches[0];
    case GL_CULL_FACE: return known.switches[1];
    case GL_DEPTH_TEST: return known.switches[2];
    case GL_SCISSOR_TEST: return known.switches[3];
    default: throw std::invalid_argument(fmt::format("no switch 0x{:x} is kept", capability));
    }
}

}  // namespace

void Switch(GLenum capability, bool isOn)
{
    if (Changes(SwitchOf(capability), isOn))
        isOn ? glEnable(capability) : glDisable(capability);
}

void CullFace(GLenum face)
{
    if (Changes(known.cullFace, face))
        glCullFace(face);
}

void FrontFace(GLenum winding)
{
    if (Changes(known.frontFace, winding))
        glFrontFace(winding);
}

void DepthMask(bool writes)
{
    if (Changes(known.depthMask, writes))
        glDepthMask(writes ? GL_TRUE : GL_FALSE);
}

void UseProgram(GLuint program)
{
    if (Changes(known.program, program))
        glUseProgram(program);
}

void ForgetProgram(GLuint program)
{
    if (known.program == program)
        known.program.reset();
}

// After this, the next call for each setting reaches GL again, whatever its value.
void Forget()
{
    known = {};
}

}  // namespace GlState
