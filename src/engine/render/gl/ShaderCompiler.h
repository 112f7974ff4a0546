#pragma once

#include "engine/render/Shader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

struct SDL_Window;

/// What a texture unit holds, as far as the driver compiles a shader anew for it.
struct TextureKind {
    bool isPowerOfTwoWide = true;
    bool isPowerOfTwoHigh = true;
    bool hasMipmaps = false;
    bool isDepth = false;
    /// Of the painter's samplers, by wrap and filter (`Painter::SamplerIndex`).
    int sampler = 0;

    bool operator==(const TextureKind&) const = default;
};

/// One draw of a shader, told in enough detail for another context to draw it in the same kind of target, with the same
/// kinds of texture, vertices and state: a driver compiles a program anew for each of those.
struct DrawRecipe {
    /// Only to tell which program of the main thread's this is; never followed on another thread.
    const Shader* original = nullptr;
    std::shared_ptr<Shader> shader;  // a copy, so that another thread may read it
    std::string defines;
    /// For each of the shader's texture properties, in order, what the material binds for it.
    std::vector<TextureKind> materialTextures;
    /// What the units for the picture and for the second texture hold at the draw; empty for nothing.
    std::optional<TextureKind> picture, secondary;
    bool blends = false, culls = false, cullsFront = false, testsDepth = false, writesDepth = false;
    bool scissors = false;
    bool hasDepthBuffer = false;
    int samples = 0;
    /// Drawn as a triangle over the screen with no vertices, in place of a mesh.
    bool coversScreen = false;

    bool operator==(const DrawRecipe& other) const
    {
        return std::tie(original, defines, materialTextures, picture, secondary, blends, culls, cullsFront, testsDepth,
                        writesDepth, scissors, hasDepthBuffer, samples, coversScreen) ==
               std::tie(other.original, other.defines, other.materialTextures, other.picture, other.secondary,
                        other.blends, other.culls, other.cullsFront, other.testsDepth, other.writesDepth,
                        other.scissors, other.hasDepthBuffer, other.samples, other.coversScreen);
    }
};

/// A few threads, each with an OpenGL context of its own, that draw shaders before the main thread needs them. The
/// driver keeps what it compiles in its shader cache on disk, so that the main context's own compile of the same
/// program then takes a few milliseconds in place of a hundred. It shares nothing with the main context, and the main
/// thread never waits for it: whatever it gets to first, it compiles itself.
class ShaderCompiler {
public:
    /// Null where there is no second context to be had, or where the driver's cache is switched off, since the main
    /// context would then compile everything again. Call it with the main context current.
    static std::unique_ptr<ShaderCompiler> Start();
    /// Drops what is still waiting, and ends the threads once they have finished the draws under way.
    ~ShaderCompiler();
    ShaderCompiler(const ShaderCompiler&) = delete;
    ShaderCompiler& operator=(const ShaderCompiler&) = delete;

    /// Draws them after those already waiting, the last one first when `lastFirst`: the main thread then compiles from
    /// the front meanwhile, and the two meet in the middle.
    void Add(std::vector<DrawRecipe> recipes, bool lastFirst);
    /// Whether it has drawn the shader with these definitions, in any kind of draw.
    bool HasCompiled(const Shader* shader, const std::string& defines) const;
    /// Waits until nothing is left to draw. Only for tests and measures: the game itself never waits.
    void Finish();
    /// The recipes drawn so far.
    int drawnCount() const;
    /// Nothing is waiting or being drawn.
    bool isIdle() const;

private:
    /// A thread, with its context and the window that its context is current on.
    struct Worker {
        SDL_Window* window = nullptr;
        void* context = nullptr;
        std::thread thread;
    };

    ShaderCompiler() = default;
    void Run(const Worker& worker);

    std::vector<Worker> workers;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<DrawRecipe> waiting;
    int busy = 0;  // workers drawing
    bool isStopping = false;
    int failed = 0;  // workers whose context could not be made current
    int drawn = 0;
    std::set<std::pair<const Shader*, std::string>> compiled;
};
