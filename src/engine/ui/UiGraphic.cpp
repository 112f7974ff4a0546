/*
 * Describes the fields that drawn elements share and works out their padded rectangle.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/render/Material.h"
#include "engine/ui/UiRect.h"

void UiGraphic::Describe(Fields<UiGraphic>& fields)
{
    fields.Add("color", &UiGraphic::tint);
    fields.Add("padding", &UiGraphic::padding);
    fields.Add("material", &UiGraphic::ownMaterial);
}

Rect UiGraphic::area() const
{
    const Rect rect = UiRect::Of(object());
    // Padding comes off both sides: 10 on a width of 100 leaves 80.
    return {rect.x + padding.x, rect.y + padding.y, rect.width - 2 * padding.x, rect.height - 2 * padding.y};
}
