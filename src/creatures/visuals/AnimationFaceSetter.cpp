#include "creatures/visuals/AnimationFaceSetter.h"

#include "engine/render/Renderer.h"

void AnimationFaceSetter::Describe(Fields<AnimationFaceSetter>& fields)
{
    fields.Add("size", &AnimationFaceSetter::size);
    fields.Add("frame", &AnimationFaceSetter::frame);
}

void AnimationFaceSetter::OnFieldsChanged()
{
    if (size <= 0 || frame < 0 || frame > float(size * size - 1))
        return;
    const int cell = static_cast<int>(frame);
    const int column = cell % size, row = cell / size;
    const Vec2 offset{float(column) / float(size), 1 - float(row) / float(size)};

    // Asking the material, not remembering the last frame, keeps the mood when a shading swaps the materials.
    Renderer& renderer = *GetComponent<Renderer>();
    if (const auto shown = renderer.sharedMaterial(); shown && shown->GetTextureOffset("_MainTex") != offset)
        renderer.material()->SetTextureOffset("_MainTex", offset);
}
