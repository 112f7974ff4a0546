#include "engine/render/gl/CanvasPass.h"

#include "engine/render/DrawList.h"

namespace {

const char* DefineFor(MaskShape mask)
{
    switch (mask) {
    case MaskShape::Rectangle: return "#define MASK_RECTANGLE\n";
    case MaskShape::Ellipse: return "#define MASK_ELLIPSE\n";
    case MaskShape::TextureAlpha: return "#define MASK_TEXTURE\n";
    case MaskShape::None: break;
    }
    return "";
}

/// Repeating would bleed a picture's far edge into its near one, so it is kept for pictures that are scrolled or tiled.
Wrap WrapFor(const DrawBatch& batch)
{
    const auto isOutside = [](const DrawVertex& vertex) {
        return !Rect{-0.001f, -0.001f, 1.002f, 1.002f}.Contains(vertex.uv);
    };
    return std::ranges::any_of(batch.vertices, isOutside) ? Wrap::Repeat : Wrap::Clamp;
}

void ClipTo(Rect clip)
{
    const int left = RoundToInt(clip.x), bottom = RoundToInt(clip.y);
    GlState::Switch(GL_SCISSOR_TEST, true);
    glScissor(left, bottom, std::max(RoundToInt(clip.max().x) - left, 0),
              std::max(RoundToInt(clip.max().y) - bottom, 0));
}

}  // namespace

CanvasPass::CanvasPass() : plain(Material::Create(Content::Load<Shader>("interface"))) {}

void CanvasPass::Draw(Painter& painter, const DrawList& list, float depth)
{
    for (const DrawBatch& batch : list.batches) {
        if (batch.clip)
            ClipTo(*batch.clip);
        Draw(painter, batch, depth);
        GlState::Switch(GL_SCISSOR_TEST, false);
    }
}

void CanvasPass::DrawCovering(Painter& painter, std::span<const DrawList> lists)
{
    // Each batch stands at a depth of its own, nearer the later it comes, and each cover is laid down at the depth of
    // its batch: a batch then fails the depth test just where a later one covers it.
    std::size_t total = 0;
    for (const DrawList& list : lists)
        total += list.batches.size();
    const auto depthOf = [&](std::size_t batch) { return 1 - float(batch + 1) / float(total + 2); };

    // With no cover, as in a rehearsal, the depth buffer only has to be there.
    if (std::ranges::any_of(lists, [](const DrawList& list) { return !list.covers.empty(); }))
        painter.Clear(Color::Clear(), GL_DEPTH_BUFFER_BIT);
    std::size_t first = 0;
    for (const DrawList& list : lists) {
        for (const auto& [area, batch] : list.covers)
            ClearDepthIn(area, depthOf(first + batch));
        first += list.batches.size();
    }

    first = 0;
    for (const DrawList& list : lists) {
        for (const DrawBatch& batch : list.batches) {
            if (batch.clip)
                ClipTo(*batch.clip);
            Draw(painter, batch, 2 * depthOf(first++) - 1, true);
            GlState::Switch(GL_SCISSOR_TEST, false);
        }
    }
}

void CanvasPass::Draw(Painter& painter, const DrawBatch& batch, float depth, bool layered)
{
    // A batch whose only quad the finishing pass laid instead.
    if (batch.vertices.empty())
        return;
    scratch.vertices.clear();
    scratch.indices.clear();
    for (const DrawVertex& vertex : batch.vertices) {
        scratch.indices.push_back(static_cast<std::uint32_t>(scratch.vertices.size()));
        scratch.vertices.push_back({{vertex.position.x, vertex.position.y, depth},
                                    {vertex.maskUv.x, vertex.maskUv.y, 0},
                                    vertex.uv,
                                    vertex.color});
    }
    const Material& material = batch.material ? *batch.material : *plain;
    painter.Use(material, {material.mainTexture() ? nullptr : batch.texture, WrapFor(batch), DefineFor(batch.mask),
                           batch.readsLargestLevel});
    // Another material's shader may put its own depth on the triangles, and is never hidden.
    if (layered && batch.material)
        GlState::Switch(GL_DEPTH_TEST, false);
    if (batch.mask == MaskShape::TextureAlpha)
        painter.BindTexture(GlProgram::kSecondary, batch.maskTexture, Wrap::Clamp);
    painter.Draw(scratch);
}
