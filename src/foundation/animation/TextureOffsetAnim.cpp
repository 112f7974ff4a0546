/*
 * Adds a step to the offset in each frame. The position lives in the material or the image, not in
 * the component.
 */
#include "foundation/animation/TextureOffsetAnim.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiRawImage.h"

void TextureScroller::Describe(Fields<TextureScroller>& fields)
{
    fields.Add("velocityX", &TextureScroller::velocityX);
    fields.Add("velocityY", &TextureScroller::velocityY);
}

Vec2 TextureScroller::step() const
{
    // From a frame of 0.1 seconds upwards the factor is 1, and the scroll has its full velocity.
    return Vec2{velocityX, velocityY} * (Time::delta() * Clamp01(Time::delta() * 10));
}

void TextureOffsetAnim::OnFrame()
{
    Material& material = *GetComponent<Renderer>()->material();
    material.SetTextureOffset("_MainTex", material.GetTextureOffset("_MainTex") + step());
}

void TextureOffsetAnimUI::OnFrame()
{
    UiRawImage& image = *GetComponent<UiRawImage>();
    const Rect shown = image.uvRect();
    image.SetUvRect({shown.x + step().x, shown.y + step().y, shown.width, shown.height});
}
