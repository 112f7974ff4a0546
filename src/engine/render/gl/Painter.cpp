/*
 * Turns materials and geometry into OpenGL draws or, while `recording` is set, into recipes that
 * describe such draws. `Use` comes first: it finds the program for the material's defines, sets
 * switches and uniforms, and leaves `program` null if nothing can be drawn, which the draw calls
 * after it check. While recording, `Use` only starts a recipe, and the draw completes it with what
 * it reads back from the context. Programs and textures come from `cache`, and the switches go
 * through `GlState`.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <bit>

namespace {

/// Pictures are mostly drawn a little smaller than they are, where the next mipmap would only blur them.
constexpr float kMipmapBias = -0.6f;
// The interface reads a picture drawn at up to `DrawBatch::kLargestLevelTexelsPerPixel` texels a pixel from its
// largest level alone, as the bias would: the driver picks that level while log2 of the texels a pixel, plus the
// bias, stays at or under 0, which for 1.51 asks for a bias of -0.5946 or lower.
static_assert(DrawBatch::kLargestLevelTexelsPerPixel <= 1.51f && kMipmapBias <= -0.5946f,
              "the interface's largest-level reads must be what the mipmap bias would read");

/// As a picture is bound: a picture that is not smooth, or has a single level, is read as it always was.
Filtering FilterOf(const Texture* texture, bool readsLargestLevel)
{
    if (texture && !texture->isSmooth)
        return Filtering::Nearest;
    // A picture of one pixel has no second level, whatever `hasMipmaps` says. `KindOf` makes the
    // same test, so that a recipe agrees with what is bound.
    const bool hasLevels = texture && texture->hasMipmaps && (texture->width() > 1 || texture->height() > 1);
    return readsLargestLevel && hasLevels ? Filtering::LargestLevel : Filtering::Mipmapped;
}

void ApplyState(const RenderState& state)
{
    // Shaders write premultiplied alpha, so one blend function serves see-through and additive materials alike.
    GlState::Switch(GL_BLEND, !state.isSolid());
    GlState::Switch(GL_CULL_FACE, state.cull != Cull::None);
    // Set even while culling is off, so that a recipe does not pick up the face that an earlier
    // draw left.
    GlState::CullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    GlState::Switch(GL_DEPTH_TEST, state.depthTest);
    // A material that does not say whether it writes depth does so only if it is solid, so that a
    // see-through surface does not hide what is drawn behind it later.
    GlState::DepthMask(state.depthWrite.value_or(state.isSolid()));
}

bool IsOverridden(const Shader::Property& property, const DrawOptions& options)
{
    // The texture in the options replaces `_MainTex` alone. Defines, recipes and binding all ask
    // here, so that they agree on which texture is read.
    return options.texture && property.name == "_MainTex";
}

bool IsGiven(const Shader::Property& property, const Material& material, const DrawOptions& options)
{
    if (property.type == Shader::PropertyType::Texture)
        return IsOverridden(property, options) || material.GetTexture(property.name);
    // Tested before optional, so a property that is both is compared with its default and not with
    // zero: a constant Float with a default of 1 is given at 0.5 or at 0, but not at 1.
    if (material.shader()->IsConstant(property.name))
        return property.type == Shader::PropertyType::Float ? material.GetFloat(property.name) != property.initial.x
                                                            : material.GetVector(property.name) != property.initial;
    if (!material.shader()->IsOptional(property.name))
        return false;
    if (property.type == Shader::PropertyType::Float)
        return material.GetFloat(property.name) != 0;
    // An optional property of another type, such as Int, does not count as given.
    return property.type == Shader::PropertyType::Vector && material.GetVector(property.name) != Vec4();
}

/// A shader is compiled without the textures that it is not given and without the optional parts that are switched off,
/// since in software every pixel runs both sides of a branch, whichever it takes; and with its constant properties
/// compiled in while a material leaves them at their defaults, since a uniform costs a read at every vertex and pixel.
std::string DefinesFor(const Material& material, const DrawOptions& options)
{
    // Indexed by the blend mode's number, so the order must follow the enum.
    constexpr const char* kBlends[] = {"BLEND_OPAQUE", "BLEND_CUTOUT", "BLEND_ALPHA", "BLEND_ADDITIVE"};
    std::string defines =
        std::string(options.defines) + "#define " + kBlends[static_cast<int>(material.state.blend)] + '\n';
    // The property's name brings its own underscore: a given `_MainTex` adds `#define
    // HAS_MainTex`.
    for (const Shader::Property& property : material.shader()->properties())
        if (IsGiven(property, material, options))
            defines += "#define HAS" + property.name + '\n';
    return defines;
}

/// Which of a material's switches its program is compiled with: the blend mode in the lowest two bits, then a bit for
/// each property that `IsGiven`. Empty for a shader with too many properties to fit.
std::optional<std::uint64_t> SwitchesOf(const Material& material, const DrawOptions& options)
{
    const auto& properties = material.shader()->properties();
    // With 60 properties the highest bit used is 2 + 59 = 61, which still fits in 64.
    if (properties.size() > 60)
        return std::nullopt;
    std::uint64_t switches = static_cast<std::uint64_t>(material.state.blend);
    // Blend mode 2 with properties 0 and 3 given makes 2 + 4 + 32 = 38.
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (IsGiven(properties[i], material, options))
            switches |= std::uint64_t{4} << i;
    return switches;
}

}  // namespace

Painter::Painter() : white(Texture::Create(Image(1, 1, Color::White())))
{
    // What `GlState` remembers may not be true of this context, and a stale entry would make it
    // leave out a call that is needed.
    GlState::Forget();
    // The source counts in full and what is there is scaled by one minus alpha, so a colour
    // written with alpha 0 is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    SetUpSamplers(samplers);
}

Painter::~Painter()
{
    for (const GLsync flush : flushes)
        if (flush)
            glDeleteSync(flush);
}

void Painter::Flush()
{
    trianglesSinceFlush = 0;
    drawsSinceFlush = 0;
    // When flushes are bounded, `flushes` is a ring of fences, and a slot's old fence is waited
    // for before a new one takes its place. No more flushes than the ring has slots are then
    // unfinished: with three slots, the fourth flush waits for the first.
    if (!boundsFlushes) {
        glFlush();
        return;
    }
    GLsync& oldest = flushes[nextFlush];
    nextFlush = (nextFlush + 1) % flushes.size();
    if (oldest) {
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(oldest);
    }
    // `oldest` is a reference, so this refills the slot just emptied. The fence goes in ahead of
    // glFlush so that the flush carries it along.
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Painter::SetUpSamplers(Samplers& samplers)
{
    // Indexed by `Filtering`, so the order must follow the enum. GL_LINEAR reads the largest level
    // alone.
    constexpr GLenum kSmallerFilters[] = {GL_NEAREST, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR};
    for (const Wrap wrap : {Wrap::Repeat, Wrap::Clamp}) {
        for (const Filtering filter : {Filtering::Nearest, Filtering::Mipmapped, Filtering::LargestLevel}) {
            const GLuint sampler = samplers[static_cast<int>(wrap)][static_cast<int>(filter)];
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter == Filtering::Nearest ? GL_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, kSmallerFilters[static_cast<int>(filter)]);
            // The other two filters do not choose between levels, so a bias would do nothing for
            // them.
            if (filter == Filtering::Mipmapped)
                glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, kMipmapBias);
        }
    }
}

void Painter::SetFrame(const FrameUniforms& uniforms)
{
    // Binding point 0 is the one that `GlProgram` gives to the block `Frame`. The call also binds
    // the buffer to the plain target, which glBufferData then fills. The struct goes over byte for
    // byte, so its layout must match the shaders' block.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Painter::Use(const Material& material, const DrawOptions& options)
{
    // Cleared first, so that a draw after a `Use` that fails cannot run with the last material's
    // program.
    program = nullptr;
    if (recording) {
        StartRecipe(material, options);
        return;
    }
    if (const std::shared_ptr<Shader>& shader = material.shader()) {
        // This may refer to `spareDefines`, which a later call overwrites, so it must not be kept.
        const std::string& defines = KnownDefinesFor(material, options);
        // The cache is asked first, so that a program it already has takes nothing from the
        // allowance. One that may not be compiled now is skipped and noted in `heldBack`.
        if (!cache.HasProgram(shader, defines) && !MayCompile(*shader, defines))
            heldBack = true;
        else
            program = &cache.ProgramOf(shader, defines);
    }
    // An unusable program is treated as none, so the draw calls need only test for null.
    if (!program || !program->isUsable) {
        program = nullptr;
        return;
    }
    // Must come before `SetProperties`, whose glUniform calls write to the program in use.
    GlState::UseProgram(program->name);
    ApplyState(material.state);
    SetProperties(material, options);
}

bool Painter::MayCompile(const Shader& shader, const std::string& defines)
{
    if (newProgramsAllowed == kAnyNumber)
        return true;
    // Until the deadline, a program that `compiledElsewhere` has compiled passes uncounted, even
    // with an allowance of zero.
    if (compiledElsewhere && std::chrono::steady_clock::now() < cheapCompilesUntil &&
        compiledElsewhere->HasCompiled(&shader, defines))
        return true;
    if (newProgramsAllowed == 0)
        return false;
    // Each yes given here uses up one: with 2 allowed, the third new program is refused.
    --newProgramsAllowed;
    return true;
}

void Painter::StartRecipe(const Material& material, const DrawOptions& options)
{
    // A material without a shader leaves the recipe empty, and `FinishRecipe` then records
    // nothing.
    recipe.reset();
    const std::shared_ptr<Shader>& shader = material.shader();
    if (!shader)
        return;
    // The shader itself is copied only once the draw proves to be new.
    recipe = DrawRecipe{.original = shader.get(), .shader = shader, .defines = DefinesFor(material, options)};
    // One entry for each texture property, in the shader's order, whether or not the compiled
    // program reads it.
    for (const Shader::Property& property : shader->properties()) {
        if (property.type != Shader::PropertyType::Texture)
            continue;
        const bool isOverridden = IsOverridden(property, options);
        recipe->materialTextures.push_back(isOverridden
                                               ? KindOf(options.texture, options.wrap, options.readsLargestLevel)
                                               : KindOf(material.GetTexture(property.name), Wrap::Repeat));
    }
    // The switches are really set while recording too, because `FinishRecipe` reads them from the
    // context, along with any changes made since, such as those of `Filter`.
    ApplyState(material.state);
}

void Painter::FinishRecipe(bool coversScreen)
{
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    // Draws to the default framebuffer are not recorded. It also has no GL_DEPTH_ATTACHMENT, so
    // the query below needs a framebuffer object.
    if (!recipe || framebuffer == 0)
        return;
    // A copy, since several draws may follow one `Use`, and each completes the recipe with its own
    // state.
    DrawRecipe draw = *recipe;
    GLint depthType = GL_NONE, cullMode = GL_BACK;
    GLboolean writesDepth = GL_FALSE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depthType);
    glGetIntegerv(GL_SAMPLES, &draw.samples);
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    draw.hasDepthBuffer = depthType != GL_NONE;
    draw.blends = glIsEnabled(GL_BLEND);
    draw.culls = glIsEnabled(GL_CULL_FACE);
    draw.cullsFront = cullMode == GL_FRONT;
    draw.testsDepth = glIsEnabled(GL_DEPTH_TEST);
    draw.writesDepth = writesDepth;
    draw.scissors = glIsEnabled(GL_SCISSOR_TEST);
    draw.picture = BoundKind(GlProgram::kPicture);
    draw.secondary = BoundKind(GlProgram::kSecondary);
    draw.coversScreen = coversScreen;
    // Looked for before the shader is copied, so that a repeated draw does not pay for the copy.
    if (std::ranges::find(*recording, draw) != recording->end())
        return;
    draw.shader = std::make_shared<Shader>(*draw.shader);
    recording->push_back(std::move(draw));
}

std::optional<TextureKind> Painter::BoundKind(GLuint unit) const
{
    // Leaves this unit active. It must be below `kFirstMaterialUnit`, since `BindTexture` notes
    // samplers for those units alone.
    glActiveTexture(GL_TEXTURE0 + unit);
    GLint texture = 0, width = 0, height = 0, format = 0, lastLevel = 0, secondWidth = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    if (texture == 0)
        return std::nullopt;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &secondWidth);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &lastLevel);
    // A width of 256 has a single bit set and 300 does not. For mipmaps both tests matter: the
    // highest level allowed can be above 0 by default while level 1 has no storage, and its width
    // then reads as 0.
    return TextureKind{.isPowerOfTwoWide = std::has_single_bit(unsigned(width)),
                       .isPowerOfTwoHigh = std::has_single_bit(unsigned(height)),
                       .hasMipmaps = lastLevel > 0 && secondWidth > 0,
                       .isDepth = format == GL_DEPTH_COMPONENT32F,
                       .sampler = boundSamplers[unit]};
}

TextureKind Painter::KindOf(const std::shared_ptr<Texture>& texture, Wrap wrap, bool readsLargestLevel) const
{
    // As `BindTexture` binds it.
    const Texture& bound = texture ? *texture : *white;
    return {.isPowerOfTwoWide = std::has_single_bit(unsigned(bound.width())),
            .isPowerOfTwoHigh = std::has_single_bit(unsigned(bound.height())),
            .hasMipmaps = bound.hasMipmaps && (bound.width() > 1 || bound.height() > 1),
            .sampler = SamplerIndex(wrap, FilterOf(&bound, readsLargestLevel))};
}

void Painter::SetProperties(const Material& material, const DrawOptions& options)
{
    GLuint unit = GlProgram::kFirstMaterialUnit;
    // Index i means the same property in the program and in the shader. Only textures that the
    // program reads take a unit, so if the first is compiled out, the second gets
    // `kFirstMaterialUnit`.
    for (std::size_t i = 0; i < program->properties.size(); ++i) {
        const Shader::Property& property = material.shader()->properties()[i];
        const auto [location, tiling] = program->properties[i];
        // Tested apart from `location`, since either uniform can be missing without the other.
        if (tiling >= 0) {
            const Material::TextureSlot& slot = material.GetTextureSlot(property.name);
            glUniform4f(tiling, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
        }
        if (location < 0)
            continue;

        const Vec4 value = material.GetVector(property.name);
        switch (property.type) {
        case Shader::PropertyType::Int: glUniform1i(location, RoundToInt(value.x)); break;
        case Shader::PropertyType::Float: glUniform1f(location, value.x); break;
        case Shader::PropertyType::Vector: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        case Shader::PropertyType::FloatArray: {
            const std::span<const float> numbers = material.GetFloatArray(property.name);
            glUniform1fv(location, static_cast<GLsizei>(numbers.size()), numbers.data());
            break;
        }
        case Shader::PropertyType::Texture:
            if (IsOverridden(property, options))
                BindTexture(unit, options.texture, options.wrap, options.readsLargestLevel);
            else
                BindTexture(unit, material.GetTexture(property.name), Wrap::Repeat);
            // The sampler gets the unit just bound, and only then does the count move on.
            glUniform1i(location, static_cast<GLint>(unit++));
            break;
        }
    }
}

void Painter::SetMatrix(const char* uniform, const Mat4& matrix)
{
    // Needs a `Use` before it, as the matrix goes to the program in use. A name that the program
    // lacks is ignored.
    if (program)
        glUniformMatrix4fv(program->Location(uniform), 1, GL_FALSE, matrix.data());
}

void Painter::BindTexture(GLuint unit, GLuint texture, Wrap wrap, Filtering filter)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A sampler object overrides the texture's own wrap and filter, so one texture can be read
    // differently from draw to draw.
    glBindSampler(unit, samplers[static_cast<int>(wrap)][static_cast<int>(filter)]);
    if (unit < GlProgram::kFirstMaterialUnit)
        boundSamplers[unit] = SamplerIndex(wrap, filter);
}

void Painter::BindTexture(GLuint unit, const std::shared_ptr<Texture>& texture, Wrap wrap, bool readsLargestLevel)
{
    // An upload binds the texture too, and must not disturb another unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    // White stands in for a missing texture, so multiplying by it changes nothing.
    const std::shared_ptr<Texture>& bound = texture ? texture : white;
    BindTexture(unit, cache.TextureOf(bound), wrap, FilterOf(bound.get(), readsLargestLevel));
}

void Painter::Draw(const GlGeometry& geometry, const Mat4& pose)
{
    DrawIndices(geometry, pose, 0, geometry.indexCount);
}

void Painter::Draw(const GlGeometry& geometry, int first, int count)
{
    DrawIndices(geometry, {}, first, count);
}

void Painter::DrawIndices(const GlGeometry& geometry, const Mat4& pose, int first, int count)
{
    if (recording)
        FinishRecipe(false);
    if (!program)
        return;
    glUniformMatrix4fv(program->model, 1, GL_FALSE, pose.data());
    glUniformMatrix4fv(program->normalMatrix, 1, GL_FALSE, NormalMatrix(pose).data());
    // A mirroring pose reverses the winding of each triangle, so the front face is reversed too.
    // Culling would otherwise drop the wrong side.
    GlState::FrontFace(IsMirrored(pose) ? GL_CCW : GL_CW);
    glBindVertexArray(geometry.vertexArray);
    const int copies = program->shader->copies();
    // The pointer is an offset in bytes into the index buffer: a `first` of 3 becomes 12. `first`
    // and `count` are in indices, not triangles.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(GLuint)), copies);
    ++stats.drawCalls;
    stats.triangles += count / 3 * copies;
    // Both tallies are updated before either is acted on, so one limit being met does not keep
    // this draw from the other's count. A limit of 0 switches its test off, and `Flush` resets
    // both: 36 indices in 2 copies count as 24 triangles.
    const bool isManyTriangles =
        trianglesPerFlush > 0 && (trianglesSinceFlush += count / 3 * copies) >= trianglesPerFlush;
    const bool isManyDraws = drawsPerFlush > 0 && ++drawsSinceFlush >= drawsPerFlush;
    if (isManyTriangles || isManyDraws)
        Flush();
}

void Painter::Draw(const Geometry& geometry)
{
    if (geometry.indices.empty())
        return;
    // Recording needs no vertices, so nothing is uploaded.
    if (recording)
        return FinishRecipe(false);
    stream.Upload(geometry, GL_STREAM_DRAW);
    Draw(stream);
}

void Painter::DrawScreen()
{
    if (!program && !recording)
        return;
    // Set while recording too, for the recipe to read. They replace what `Use` set, so a mesh
    // drawn next needs its own `Use`.
    GlState::Switch(GL_CULL_FACE, false);
    GlState::DepthMask(false);
    if (recording)
        return FinishRecipe(true);
    glBindVertexArray(noVertices);
    // One triangle for the whole screen, whose corners the vertex shader must work out from the
    // vertex number. It counts in `stats` but not towards the flush limits.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void Painter::Filter(const GlTarget& from, const GlTarget& to, const Material& material, const std::string& defines,
                     std::span<const Rect> parts, bool isSmooth)
{
    // `from` and `to` must be different targets, since reading a texture while drawing into it is
    // undefined.
    to.Bind();
    Use(material, {.defines = defines});
    BindTexture(GlProgram::kPicture, from.texture, Wrap::Clamp, isSmooth ? Filtering::Mipmapped : Filtering::Nearest);
    // `Use` applies the material's own switches, so these must come after it. The result then
    // replaces what the target held.
    GlState::Switch(GL_BLEND, false);
    GlState::Switch(GL_DEPTH_TEST, false);
    if (parts.empty()) {
        DrawScreen();
        return;
    }
    // The software renderer only visits the tiles inside the scissor, so each part costs what its pixels do.
    GlState::Switch(GL_SCISSOR_TEST, true);
    for (const Rect& part : parts) {
        glScissor(RoundToInt(part.x), RoundToInt(part.y), RoundToInt(part.width), RoundToInt(part.height));
        DrawScreen();
    }
    // Left on, the scissor would cut off later draws and clears.
    GlState::Switch(GL_SCISSOR_TEST, false);
}

void Painter::Clear(Color color, GLbitfield buffers)
{
    // Premultiplied, as the shaders write it: white at alpha 0.5 clears all four channels to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear obeys the depth mask, so one left off by an earlier draw would keep the old depth.
    GlState::DepthMask(true);
    glClear(buffers);
}

const std::string& Painter::KnownDefinesFor(const Material& material, const DrawOptions& options)
{
    // The material must have a shader, which `Use` has checked.
    const std::optional<std::uint64_t> switches = SwitchesOf(material, options);
    if (!switches) {
        spareDefines = DefinesFor(material, options);
        return spareDefines;
    }
    const std::shared_ptr<Shader>& shader = material.shader();
    // Two pointers of which neither orders before the other share an owner. A new shader at an old
    // address therefore does not match an expired entry, and nothing has to be locked.
    const auto isSame = [&](const KnownDefines& known) {
        return known.switches == *switches && !known.shader.owner_before(shader) &&
               !shader.owner_before(known.shader) && known.extra == options.defines;
    };
    if (const auto found = std::ranges::find_if(knownDefines, isSame); found != knownDefines.end())
        return found->defines;
    // Entries of shaders that are gone are cleared only on a miss, which builds a string anyway,
    // so that a hit stays cheap.
    std::erase_if(knownDefines, [](const KnownDefines& known) { return known.shader.expired(); });
    return knownDefines.emplace_back(shader, *switches, std::string(options.defines), DefinesFor(material, options))
        .defines;
}
