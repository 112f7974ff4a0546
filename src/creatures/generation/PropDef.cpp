/*
 * Binds the content fields of props and their palettes, tells whether a prop has a model at all,
 * and colours the material of a worn one. ZupletsFactory picks the model by shape, and paints it
 * if the prop has a palette.
 */
#include "creatures/generation/PropDef.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

void PropsPalette::Describe(Fields<PropsPalette>& fields)
{
    fields.Add("color1", &PropsPalette::color1);
    fields.Add("color2", &PropsPalette::color2);
    fields.Add("color3", &PropsPalette::color3);
}

// Sets the same three shader properties as ZupletPalette::Paint, so a prop's material needs the
// property names of a face material.
void PropsPalette::Paint(Material& prop) const
{
    prop.SetColor("_FaceColor", color1);
    prop.SetColor("_MouthColor", color2);
    prop.SetColor("_DetailColor", color3);
}

void PropDef::Describe(Fields<PropDef>& fields)
{
    fields.Add("templates", &PropDef::templates);
    fields.Add("type", &PropDef::type);
    fields.Add("bipParentType", &PropDef::bipParentType);
    fields.Add("compatibleWithType", &PropDef::compatibleWithType);
    fields.Add("hideEars", &PropDef::hideEars);
    fields.Add("incompatibleFaces", &PropDef::incompatibleFaces);
    fields.Add("world", &PropDef::world);
    fields.Add("tier", &PropDef::tier);
    fields.Add("palette", &PropDef::palette);
    fields.Add("icon", &PropDef::icon);
    fields.Add("unlockedOnNewGame", &PropDef::unlockedOnNewGame);
    fields.Add("bShowBack", &PropDef::bShowBack);
}

// One model is enough: a prop with a Square model alone is valid, and the factory leaves Triangle
// and Sphere creatures without it.
bool PropDef::IsValid() const
{
    return std::any_of(templates.begin(), templates.end(), [](const Ref<SceneObject>& model) { return model.get(); });
}

void PropsDictionary::Describe(Fields<PropsDictionary>& fields)
{
    fields.Add("propsDefs", &PropsDictionary::propsDefs);
}
