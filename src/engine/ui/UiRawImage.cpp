#include "engine/ui/UiRawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"

void UiRawImage::Describe(Fields<UiRawImage>& fields)
{
    fields.Inherit<UiGraphic>();
    fields.Add("texture", &UiRawImage::shownTexture);
    fields.Add("uvRect", &UiRawImage::uv);
}

void UiRawImage::Paint(UiPainter& painter) const
{
    if (!shownTexture)
        return;
    painter.Use(shownTexture, material());
    painter.Quad(area(), uv, color());
}
