#pragma once

#include "engine/render/Renderer.h"

class Sprite;

/// A flat picture in the world, centred on its object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    void Submit(RenderQueue& queue) override;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    float height = 1;  // the width follows from the picture
    bool faceCamera = false;
    int order = 0;  // added to the material's

private:
    const char* defaultMaterial() const override { return "materials/sprite"; }
};
