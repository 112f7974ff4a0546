/*
 * Registers itself with Graphics as the source of draw lists and turns the added canvases into
 * such lists. For one camera, it picks the canvases that belong to it, sorts them by their order,
 * then lays out and paints each into a list of its own. The font and the glyph atlas are made on
 * first request and then kept.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiText.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"

UiSystem::UiSystem()
{
    Engine::Get<Graphics>().SetDrawListSource(this);
}

UiSystem::~UiSystem()
{
    // Find can give null, so the source is withdrawn only while Graphics still exists.
    if (Graphics* graphics = Engine::Find<Graphics>())
        graphics->SetDrawListSource(nullptr);
}

void UiSystem::Add(UiCanvas& canvas)
{
    canvases.push_back(&canvas);
}

void UiSystem::Remove(UiCanvas& canvas)
{
    std::erase(canvases, &canvas);
}

Font& UiSystem::font()
{
    if (!loadedFont)
        loadedFont = std::make_unique<Font>();
    return *loadedFont;
}

GlyphAtlas& UiSystem::glyphAtlas()
{
    // The atlas keeps a reference to the font, so the font must outlive it; members are destroyed
    // in reverse, which is why loadedFont is declared first.
    if (!atlas)
        atlas = std::make_unique<GlyphAtlas>(font());
    return *atlas;
}

void UiSystem::PrepareDraw()
{
    for (UiCanvas* canvas : canvases)
        canvas->FitToScreen();
}

void UiSystem::CollectDrawLists(const Camera* camera, Vec2 targetSize, DrawLists& lists)
{
    shown.clear();
    for (UiCanvas* canvas : canvases)
        if (canvas->camera().get() == camera)
            shown.push_back(canvas);
    // By insertion, which keeps the order of activation among equals without the buffer of a stable sort.
    for (auto later = shown.begin(); later != shown.end(); ++later)
        std::rotate(std::upper_bound(shown.begin(), later, *later,
                                     [](const UiCanvas* a, const UiCanvas* b) { return a->order < b->order; }),
                    later, later + 1);
    for (UiCanvas* canvas : shown) {
        Guarded(canvas, "laying out", [&] { UiLayout::ArrangeAll(canvas->object()); });
        DrawList& list = lists.Add();
        UiPainter::Paint(*canvas, targetSize, list);
        // Only painting shows whether a canvas has anything to draw, so its list is added first
        // and dropped again when empty.
        if (list.batches.empty())
            lists.DropLast();
    }
}

DrawList UiSystem::SampleGraphics(const SceneObject& root)
{
    DrawList samples;
    for (const Ref<UiGraphic>& graphic : root.GetComponentsInChildren<UiGraphic>(Search::All)) {
        DrawBatch& sample = samples.batches.emplace_back(DrawBatch{std::vector<DrawVertex>(3)});
        sample.texture = dynamic_cast<const UiText*>(graphic.get()) ? glyphAtlas().texture() : graphic->picture();
        sample.material = graphic->material();

        const Ref<SceneObject> parent = graphic->object().parent();
        // The search starts at the parent, so a graphic that sits beside a mask is not masked by
        // that one.
        const Ref<UiMask> mask = parent ? parent->GetComponentInParents<UiMask>() : nullptr;
        const Ref<UiGraphic> outline = mask ? mask->GetComponent<UiGraphic>() : nullptr;
        // A Picture mask without a graphic of its own matches neither branch and leaves the sample
        // unmasked.
        if (outline && mask->shape == UiMask::Shape::Picture) {
            sample.mask = MaskShape::TextureAlpha;
            sample.maskTexture = outline->picture();
        } else if (mask && mask->shape == UiMask::Shape::Round) {
            sample.mask = MaskShape::Ellipse;
        }
    }
    return samples;
}
