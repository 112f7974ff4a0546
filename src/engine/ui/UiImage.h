#pragma once

#include "engine/ui/UiGraphic.h"

class Sprite;

/// How an image grows with its fill amount. The round kinds start at twelve o'clock.
enum class UiFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A tinted sprite, or a plain rectangle when it has none. A sprite with a border keeps its corners at any size.
class UiImage final : public UiGraphic {
public:
    static void Describe(Fields<UiImage>& fields);

    const std::shared_ptr<Sprite>& sprite() const { return shownSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { shownSprite = std::move(sprite); }
    float fillAmount() const { return amount; }
    void SetFillAmount(float fraction) { amount = Clamp01(fraction); }

    Rect contentArea() const override;
    std::shared_ptr<Texture> picture() const override;
    void Paint(UiPainter& painter) const override;

private:
    std::shared_ptr<Sprite> shownSprite;
    UiFill fill = UiFill::FromLeft;
    float amount = 1.0f;
    float cornerScale = 1.0f;  // canvas units to a pixel of the sprite's border
    bool keepAspect = false;
};
