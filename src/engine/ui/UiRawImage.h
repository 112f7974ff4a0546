#pragma once

#include "engine/ui/UiGraphic.h"

/// A texture as it is: a player's photo, a QR code, a video, what a camera has rendered. Without one it draws nothing.
class UiRawImage final : public UiGraphic {
public:
    static void Describe(Fields<UiRawImage>& fields);

    const std::shared_ptr<Texture>& texture() const { return shownTexture; }
    void SetTexture(std::shared_ptr<Texture> texture) { shownTexture = std::move(texture); }
    Rect uvRect() const { return uv; }
    void SetUvRect(Rect rect) { uv = rect; }

    std::shared_ptr<Texture> picture() const override { return shownTexture; }
    void Paint(UiPainter& painter) const override;

private:
    std::shared_ptr<Texture> shownTexture;
    Rect uv = {0, 0, 1, 1};
};
