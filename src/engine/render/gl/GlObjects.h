#pragma once

#include "engine/render/Image.h"
#include "engine/render/mesh/Geometry.h"

#include <epoxy/gl.h>

#include <utility>

enum class GlKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };

GLuint CreateGlObject(GlKind kind);
void DeleteGlObject(GlKind kind, GLuint name);

/// Owns one OpenGL object. The context must outlive it.
template <GlKind kind>
class GlObject {
public:
    GlObject() : name(CreateGlObject(kind)) {}
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~GlObject() { DeleteGlObject(kind, name); }

    operator GLuint() const { return name; }
    /// Two objects of a kind trade what they name, each still deleting its own.
    friend void swap(GlObject& a, GlObject& b) noexcept { std::swap(a.name, b.name); }

private:
    GLuint name;
};

/// Triangles on the graphics card.
class GlGeometry {
public:
    GlGeometry();

    void Upload(const Geometry& geometry, GLenum usage);

    GlObject<GlKind::VertexArray> vertexArray;
    int indexCount = 0;

private:
    GlObject<GlKind::Buffer> vertices;
    GlObject<GlKind::Buffer> indices;
};

/// A colour texture that can be drawn into.
struct GlTarget {
    explicit GlTarget(PixelSize size);

    void Bind() const;

    PixelSize size;
    GlObject<GlKind::Texture> texture;
    GlObject<GlKind::Framebuffer> framebuffer;
};

/// Copies between two framebuffers of one size, resolving samples if there are any.
void CopyFramebuffer(GLuint from, GLuint to, PixelSize size, GLbitfield buffers);
/// Sets the bound depth buffer to `depth` inside the rectangle, in pixels, rounded inwards.
void ClearDepthIn(const Rect& rect, float depth);

/// The context's switches as the drawing code last set them on this thread, so that a call that would set what is
/// already set is left out: the software driver does real work for each call, and most draws ask for what the draw
/// before them had. Every switch that the drawing code makes goes through here; a context that anything else may have
/// set, or a new one, starts with `Forget`.
namespace GlState {

/// For GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST and GL_SCISSOR_TEST.
void Switch(GLenum capability, bool isOn);
void CullFace(GLenum face);
void FrontFace(GLenum winding);
void DepthMask(bool writes);
void UseProgram(GLuint program);
/// For a program about to be deleted, whose name may come back.
void ForgetProgram(GLuint program);
void Forget();

}  // namespace GlState
