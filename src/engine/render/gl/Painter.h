#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/ShaderCompiler.h"

#include <array>

/// The block "Frame" of shaders/lib/frame.glsl.
struct FrameUniforms {
    Mat4 viewProjection;
    Vec4 cameraPosition;
    Vec4 cameraForward;
    Vec4 sunDirection;
    Color sunColor;
    Color ambientSky;
    Color ambientGround;
    Color fogColor;
    Vec2 fogRange;
    Vec2 targetSize;
    float time = 0;
    Vec3 padding;
};

enum class Wrap { Repeat, Clamp };

/// How a sampler filters. `LargestLevel` reads the largest level alone, and so works out no level for each pixel as
/// `Mipmapped` does: the two give the same where the picture is drawn large enough for the driver to choose that level
/// anyway (`DrawBatch::readsLargestLevel`).
enum class Filtering { Nearest, Mipmapped, LargestLevel };

/// How one draw departs from its material.
struct DrawOptions {
    std::shared_ptr<Texture> texture;  // in place of "_MainTex"
    Wrap wrap = Wrap::Clamp;           // of that texture; a material's own repeat
    std::string_view defines;          // which must last as long as the call
    /// That texture is read at its largest level only, if it is smooth and has mipmaps.
    bool readsLargestLevel = false;
};

/// Turns materials into OpenGL state, draws triangles into whatever is bound, and counts them.
class Painter {
public:
    using Samplers = GlObject<GlKind::Sampler>[2][3];
    /// A sampler's place in `Samplers`, as `TextureKind::sampler` holds it.
    static int SamplerIndex(Wrap wrap, Filtering filter)
    {
        return 3 * static_cast<int>(wrap) + static_cast<int>(filter);
    }
    /// The sampler of `samplers` at that place, which an unknown place leaves at its nearest.
    static const GlObject<GlKind::Sampler>& SamplerAt(const Samplers& samplers, int index)
    {
        const int place = std::clamp(index, 0, SamplerIndex(Wrap::Clamp, Filtering::LargestLevel));
        return samplers[place / 3][place % 3];
    }

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Sets each sampler up for its wrap and filter.
    static void SetUpSamplers(Samplers& samplers);

    void SetFrame(const FrameUniforms& uniforms);
    /// Holds for the draws that follow.
    void Use(const Material& material, const DrawOptions& options = {});
    /// After `Use`, for the uniforms that are the engine's.
    void SetMatrix(const char* uniform, const Mat4& matrix);
    void BindTexture(GLuint unit, GLuint texture, Wrap wrap = Wrap::Clamp, Filtering filter = Filtering::Mipmapped);
    void BindTexture(GLuint unit, const std::shared_ptr<Texture>& texture, Wrap wrap, bool readsLargestLevel = false);

    void Draw(const GlGeometry& geometry, const Mat4& pose = {});
    /// Only the `count` indices from `first` on.
    void Draw(const GlGeometry& geometry, int first, int count);
    /// For triangles that last one frame.
    void Draw(const Geometry& geometry);
    /// Covers the target, on the far plane.
    void DrawScreen();
    /// Replaces all of `to` with the picture `from` as seen through the material; only the `parts` of it, in pixels,
    /// when they are given. `from` is read filtered unless `isSmooth` is false.
    void Filter(const GlTarget& from, const GlTarget& to, const Material& material, const std::string& defines = {},
                std::span<const Rect> parts = {}, bool isSmooth = true);
    void Clear(Color color, GLbitfield buffers);

    static constexpr int kAnyNumber = -1;
    /// How many more shaders `Use` may compile. A material whose shader it may not compile draws nothing, and is
    /// noted in `heldBack`.
    int newProgramsAllowed = kAnyNumber;
    bool heldBack = false;
    /// A shader that this has drawn already comes from the driver's cache, so until `cheapCompilesUntil` it may be
    /// compiled beyond `newProgramsAllowed`.
    const ShaderCompiler* compiledElsewhere = nullptr;
    std::chrono::steady_clock::time_point cheapCompilesUntil;

    /// While set, nothing is compiled or drawn, and each kind of draw that would have been made is put down in it once.
    std::vector<DrawRecipe>* recording = nullptr;

    /// The software driver's threads start on a picture only once it is flushed, and until then the main thread
    /// prepares every triangle of it alone. Flushed every so many triangles, the threads shade the first ones while
    /// the main thread prepares the rest. 0 leaves flushing to the driver.
    static constexpr int kSoftwareTrianglesPerFlush = 8000;
    int trianglesPerFlush = 0;
    /// The software driver also keeps some 50 kB of state for each draw until the picture is flushed, whatever its
    /// size: the interface's few hundred small draws in a frame held 5 to 15 MB at once. Flushed every so many draws
    /// as well, what a frame holds stays small. 0 leaves it to the triangles.
    static constexpr int kSoftwareDrawsPerFlush = 32;
    int drawsPerFlush = 0;
    /// Hands what has been drawn to the driver. With `boundsFlushes`, no more than a few flushed parts wait for the
    /// drawing threads at once: the software driver keeps each waiting part's storage in a pool that grows to as many
    /// as ever waited together, and empties a part's storage only when it takes that part up again, so a burst of
    /// flushes left tens of megabytes in it for good.
    void Flush();
    bool boundsFlushes = false;

    GpuCache cache;
    FrameStats stats;

private:
    void DrawIndices(const GlGeometry& geometry, const Mat4& pose, int first, int count);
    void SetProperties(const Material& material, const DrawOptions& options);
    bool MayCompile(const Shader& shader, const std::string& defines);
    const std::string& KnownDefinesFor(const Material& material, const DrawOptions& options);
    void StartRecipe(const Material& material, const DrawOptions& options);
    /// Puts down the draw that `StartRecipe` began, as the state now stands.
    void FinishRecipe(bool coversScreen);
    std::optional<TextureKind> BoundKind(GLuint unit) const;
    TextureKind KindOf(const std::shared_ptr<Texture>& texture, Wrap wrap, bool readsLargestLevel = false) const;

    const GlProgram* program = nullptr;  // null when the one in use did not compile
    GlObject<GlKind::Buffer> frameBlock;
    GlObject<GlKind::VertexArray> noVertices;
    Samplers samplers;                                      // by wrap and filter
    int boundSamplers[GlProgram::kFirstMaterialUnit] = {};  // of the units that callers bind themselves
    std::optional<DrawRecipe> recipe;                       // begun while recording
    GlGeometry stream;
    std::shared_ptr<Texture> white;

    /// The defines that a program was compiled with, by what they were made of: putting them together as text for
    /// every draw allocated a dozen times a draw. The shader is held weakly and compared by its owner, so that another
    /// shader made where a freed one was is never taken for it.
    struct KnownDefines {
        std::weak_ptr<Shader> shader;
        std::uint64_t switches;
        std::string extra;
        std::string defines;
    };
    std::vector<KnownDefines> knownDefines;
    std::string spareDefines;
    int trianglesSinceFlush = 0;
    int drawsSinceFlush = 0;
    static constexpr std::size_t kMostFlushesWaiting = 3;
    /// The latest flushes, the oldest at `nextFlush`.
    std::array<GLsync, kMostFlushesWaiting> flushes{};
    std::size_t nextFlush = 0;
};
