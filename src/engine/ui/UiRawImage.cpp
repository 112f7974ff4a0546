#include "engine/ui/UiRawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>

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
    // A film that drew in part of its picture adds nothing around that part, where in software the picture would still
    // be read and blended at every pixel. A material of its own may read the picture elsewhere, and takes it whole.
    const Rect part = shownTexture->drawnPart;
    if (material() || part == Texture::kWhole || !(uv.width > 0 && uv.height > 0)) {
        painter.Quad(area(), uv, color());
        return;
    }
    const Vec2 from{std::max(uv.x, part.x), std::max(uv.y, part.y)};
    const Vec2 to{std::min(uv.max().x, part.max().x), std::min(uv.max().y, part.max().y)};
    if (!(from.x < to.x && from.y < to.y))
        return;
    const Rect whole = area();
    const auto at = [&](Vec2 point) {
        return whole.min() + Scale(Scale(point - uv.min(), {1 / uv.width, 1 / uv.height}), whole.size());
    };
    const Vec2 low = at(from), high = at(to);
    painter.Quad({low.x, low.y, high.x - low.x, high.y - low.y}, {from.x, from.y, to.x - from.x, to.y - from.y},
                 color());
}
