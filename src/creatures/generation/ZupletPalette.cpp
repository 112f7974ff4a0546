/*
 * Puts three of the palette's colours and the given atlas on a face material; _hornsColor is left
 * out, because ZupletsFactory applies it to a copy of the body material instead.
 */
#include "creatures/generation/ZupletPalette.h"

#include "engine/render/Material.h"

void ZupletPalette::Describe(Fields<ZupletPalette>& fields)
{
    fields.Add("_skinColor", &ZupletPalette::_skinColor);
    fields.Add("_mouthColor", &ZupletPalette::_mouthColor);
    fields.Add("_innerMouthColor", &ZupletPalette::_innerMouthColor);
    fields.Add("_hornsColor", &ZupletPalette::_hornsColor);
}

void ZupletPalette::Paint(Material& face, const std::shared_ptr<Texture>& faceTexture) const
{
    face.SetColor("_FaceColor", _skinColor);
    face.SetColor("_MouthColor", _mouthColor);
    face.SetColor("_DetailColor", _innerMouthColor);
    face.SetMainTexture(faceTexture);
}
