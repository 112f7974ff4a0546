#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

class Font;
class GlyphAtlas;
class UiCanvas;

/// Keeps the active canvases on the screen and hands them to the renderer. Until something is drawn or measured, it
/// loads no font and builds no triangle.
class UiSystem final : public System, public DrawListSource {
public:
    UiSystem();
    ~UiSystem() override;

    void Add(UiCanvas& canvas);
    void Remove(UiCanvas& canvas);

    Font& font();
    GlyphAtlas& glyphAtlas();

    void PrepareDraw() override;
    void CollectDrawLists(const Camera* camera, Vec2 targetSize, DrawLists& lists) override;
    DrawList SampleGraphics(const SceneObject& root) override;

private:
    std::vector<UiCanvas*> canvases;  // in order of activation
    std::vector<UiCanvas*> shown;     // kept from one collection to the next
    std::unique_ptr<Font> loadedFont;
    std::unique_ptr<GlyphAtlas> atlas;
};
