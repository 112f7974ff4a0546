#include "engine/render/gl/GlObjects.h"

#include <cmath>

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
    case GlKind::Program: glDeleteProgram(name); break;
    }
}

GlGeometry::GlGeometry()
{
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
        glVertexAttribPointer(location++, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

void GlGeometry::Upload(const Geometry& geometry, GLenum usage)
{
    glBindVertexArray(vertexArray);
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
    const int left = static_cast<int>(std::ceil(rect.x)), bottom = static_cast<int>(std::ceil(rect.y));
    const int right = static_cast<int>(std::floor(rect.max().x)), top = static_cast<int>(std::floor(rect.max().y));
    if (left >= right || bottom >= top)
        return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left, top - bottom);
    glClearDepthf(depth);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

void CopyFramebuffer(GLuint from, GLuint to, PixelSize size, GLbitfield buffers)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, buffers, GL_NEAREST);
}
