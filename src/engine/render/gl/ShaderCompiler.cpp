#include "engine/render/gl/ShaderCompiler.h"

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/Painter.h"

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

/// Of the compiling threads; Linux gives each thread a niceness of its own.
constexpr int kNiceness = 5;

bool IsSwitchedOn(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value)
        return false;
    const std::string_view text = value;
    return text == "1" || text == "true" || text == "yes" || text == "y";
}

/// The driver's cache is on unless told otherwise, under either of the names that it has had.
bool IsDriverCacheOff()
{
    return IsSwitchedOn("MESA_SHADER_CACHE_DISABLE") || IsSwitchedOn("MESA_GLSL_CACHE_DISABLE");
}

/// The thread's stand-ins for the main context's textures and targets, made as they are first asked for. Their size
/// does not matter to the driver, only their format, their levels and whether each side is a power of two.
class Workshop {
public:
    Workshop()
    {
        Painter::SetUpSamplers(samplers);
        stream.Upload(Geometry{std::vector<Vertex>(1), {0, 0, 0}}, GL_STATIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBlock);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_STATIC_DRAW);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
    }

    void Draw(const DrawRecipe& recipe)
    {
        const GlProgram program(recipe.shader, recipe.defines, false);
        if (!program.isUsable)
            return;
        BindTarget(recipe.hasDepthBuffer, recipe.samples);
        GlState::UseProgram(program.name);
        GlState::Switch(GL_BLEND, recipe.blends);
        GlState::Switch(GL_CULL_FACE, recipe.culls);
        GlState::CullFace(recipe.cullsFront ? GL_FRONT : GL_BACK);
        GlState::Switch(GL_DEPTH_TEST, recipe.testsDepth);
        GlState::DepthMask(recipe.writesDepth);
        GlState::Switch(GL_SCISSOR_TEST, recipe.scissors);
        Bind(GlProgram::kPicture, recipe.picture);
        Bind(GlProgram::kSecondary, recipe.secondary);

        // The units are handed out as the painter hands them out: one for each texture that the program reads.
        GLuint unit = GlProgram::kFirstMaterialUnit;
        std::size_t texture = 0;
        const auto& properties = recipe.shader->properties();
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (properties[i].type != Shader::PropertyType::Texture)
                continue;
            const std::optional<TextureKind> kind = texture < recipe.materialTextures.size()
                                                        ? std::optional(recipe.materialTextures[texture])
                                                        : std::nullopt;
            ++texture;
            if (program.properties[i].value < 0)
                continue;
            Bind(unit, kind);
            glUniform1i(program.properties[i].value, static_cast<GLint>(unit++));
        }

        if (recipe.coversScreen) {
            glBindVertexArray(noVertices);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        } else {
            glBindVertexArray(stream.vertexArray);
            glDrawElementsInstanced(GL_TRIANGLES, stream.indexCount, GL_UNSIGNED_INT, nullptr, recipe.shader->copies());
        }
        // The driver compiles as the draw is made, but would keep the draw's state until the next flush.
        glFlush();
    }

private:
    struct Target {
        GlObject<GlKind::Framebuffer> framebuffer;
        GlObject<GlKind::Texture> color, depth;
        GlObject<GlKind::Renderbuffer> sampledColor, sampledDepth;
    };

    void BindTarget(bool hasDepth, int samples)
    {
        auto [place, isNew] = targets.try_emplace({hasDepth, samples});
        Target& target = place->second;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, kTargetSize, kTargetSize);
        if (!isNew)
            return;
        if (samples > 0) {
            glBindRenderbuffer(GL_RENDERBUFFER, target.sampledColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, kTargetSize, kTargetSize);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.sampledColor);
            if (hasDepth) {
                glBindRenderbuffer(GL_RENDERBUFFER, target.sampledDepth);
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT32F, kTargetSize,
                                                 kTargetSize);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.sampledDepth);
            }
            return;
        }
        Fill(target.color, {.isPowerOfTwoWide = false, .isPowerOfTwoHigh = false});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
        if (hasDepth) {
            Fill(target.depth, {.isPowerOfTwoWide = false, .isPowerOfTwoHigh = false, .isDepth = true});
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
        }
    }

    void Bind(GLuint unit, const std::optional<TextureKind>& kind)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        if (!kind) {
            glBindTexture(GL_TEXTURE_2D, 0);
            return;
        }
        TextureKind shape = *kind;
        shape.sampler = 0;
        auto [place, isNew] = textures.try_emplace(
            std::tuple{shape.isPowerOfTwoWide, shape.isPowerOfTwoHigh, shape.hasMipmaps, shape.isDepth});
        if (isNew)
            Fill(place->second, shape);
        glBindTexture(GL_TEXTURE_2D, place->second);
        glBindSampler(unit, Painter::SamplerAt(samplers, kind->sampler));
    }

    /// Gives the texture every level that its kind has.
    static void Fill(GLuint texture, const TextureKind& kind)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        PixelSize size{kind.isPowerOfTwoWide ? 4 : 6, kind.isPowerOfTwoHigh ? 4 : 6};
        const GLenum format = kind.isDepth ? GL_DEPTH_COMPONENT32F : GL_RGBA8;
        const GLenum layout = kind.isDepth ? GL_DEPTH_COMPONENT : GL_RGBA;
        const GLenum type = kind.isDepth ? GL_FLOAT : GL_UNSIGNED_BYTE;
        const std::vector<std::uint32_t> zeros(std::size_t(size.width) * std::size_t(size.height));
        int level = 0;
        for (;; ++level) {
            glTexImage2D(GL_TEXTURE_2D, level, GLint(format), size.width, size.height, 0, layout, type, zeros.data());
            if (!kind.hasMipmaps || (size.width == 1 && size.height == 1))
                break;
            size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kind.hasMipmaps ? 16 : 0);
    }

    static constexpr int kTargetSize = 6;

    Painter::Samplers samplers;
    GlObject<GlKind::Buffer> frameBlock;
    GlObject<GlKind::VertexArray> noVertices;
    GlGeometry stream;
    std::map<std::pair<bool, int>, Target> targets;
    std::map<std::tuple<bool, bool, bool, bool>, GlObject<GlKind::Texture>> textures;
};

}  // namespace

std::unique_ptr<ShaderCompiler> ShaderCompiler::Start()
{
    if (IsDriverCacheOff())
        return nullptr;
    SDL_Window* const mainWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext mainContext = SDL_GL_GetCurrentContext();
    if (!mainWindow || !mainContext)
        return nullptr;
    // Two where there are eight cores or more: the drawing threads have little to do while a fade or a plain screen is
    // shown, but the main thread's own compiles slow down beside more of them.
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 4), 1, 2);
    std::unique_ptr<ShaderCompiler> compiler(new ShaderCompiler);
    for (int i = 0; i < count; ++i) {
        // A surface is current on one thread at a time, so each thread has a window of its own that is never shown.
        // The context is made with the attributes that the main one was made with.
        Worker& worker = compiler->workers.emplace_back();
        worker.window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        worker.context = worker.window ? SDL_GL_CreateContext(worker.window) : nullptr;
        if (!worker.context) {
            if (worker.window)
                SDL_DestroyWindow(worker.window);
            compiler->workers.pop_back();
            break;
        }
    }
    SDL_GL_MakeCurrent(mainWindow, mainContext);
    if (compiler->workers.empty())
        return nullptr;
    for (Worker& worker : compiler->workers)
        worker.thread = std::thread([&compiler = *compiler, &worker] { compiler.Run(worker); });
    return compiler;
}

ShaderCompiler::~ShaderCompiler()
{
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        waiting.clear();
    }
    changed.notify_all();
    for (Worker& worker : workers) {
        worker.thread.join();
        SDL_GL_DeleteContext(worker.context);
        SDL_DestroyWindow(worker.window);
    }
}

void ShaderCompiler::Add(std::vector<DrawRecipe> recipes, bool lastFirst)
{
    if (lastFirst)
        std::ranges::reverse(recipes);
    {
        const std::scoped_lock lock(mutex);
        if (failed == static_cast<int>(workers.size()))
            return;
        waiting.insert(waiting.end(), std::move_iterator(recipes.begin()), std::move_iterator(recipes.end()));
    }
    changed.notify_all();
}

bool ShaderCompiler::HasCompiled(const Shader* shader, const std::string& defines) const
{
    const std::scoped_lock lock(mutex);
    return compiled.contains({shader, defines});
}

void ShaderCompiler::Finish()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && busy == 0; });
}

int ShaderCompiler::drawnCount() const
{
    const std::scoped_lock lock(mutex);
    return drawn;
}

bool ShaderCompiler::isIdle() const
{
    const std::scoped_lock lock(mutex);
    return waiting.empty() && busy == 0;
}

void ShaderCompiler::Run(const Worker& worker)
{
    // Where the processor is short, the main thread and its drawing threads come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    if (SDL_GL_MakeCurrent(worker.window, worker.context) != 0) {
        // The others go on without it; with none, the game goes on as if there were no thread, since nothing is ever
        // marked as compiled.
        const std::scoped_lock lock(mutex);
        if (++failed == static_cast<int>(workers.size()))
            waiting.clear();
        changed.notify_all();
        SDL_TLSCleanup();
        return;
    }
    {
        Workshop workshop;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return isStopping || !waiting.empty(); });
            if (isStopping)
                break;
            const DrawRecipe recipe = std::move(waiting.front());
            waiting.pop_front();
            ++busy;
            lock.unlock();
            workshop.Draw(recipe);
            lock.lock();
            --busy;
            ++drawn;
            compiled.emplace(recipe.original, recipe.defines);
            changed.notify_all();
        }
    }
    glFinish();
    SDL_GL_MakeCurrent(worker.window, nullptr);
    // SDL keeps what is current in storage of its own for each thread, and frees it by itself only on its own threads.
    SDL_TLSCleanup();
}
