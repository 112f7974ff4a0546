#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/SceneObject.h"

class Material;
class Sprite;
class Texture;

/// The three colours of a worn prop.
class PropsPalette final : public Asset {
public:
    static void Describe(Fields<PropsPalette>& fields);

    void Paint(Material& prop) const;

    Color color1, color2, color3;
};

/// Something that a Zuplet can wear.
class PropDef final : public Asset {
public:
    static void Describe(Fields<PropDef>& fields);

    /// It has a model for at least one shape.
    bool IsValid() const;
    Ref<SceneObject> GetTemplate(ZupletShape shape) const { return templates[Slot(shape)]; }

    std::array<Ref<SceneObject>, kZupletShapeCount> templates;
    PropType type = PropType::Head;
    PropBipType bipParentType = PropBipType::Head;
    /// By slot: whether it can be worn together with a prop there.
    std::array<bool, kPropTypeCount> compatibleWithType{};
    bool hideEars = false;
    std::vector<std::shared_ptr<Texture>> incompatibleFaces;
    /// The world whose gifts hold it.
    ZupletFamilySubType world = ZupletFamilySubType::Light;
    PropTier tier = PropTier::Basic;
    std::shared_ptr<PropsPalette> palette;
    std::shared_ptr<Sprite> icon;
    bool unlockedOnNewGame = false;
    /// It is best seen from behind.
    bool bShowBack = false;
};

/// Every prop of the game.
class PropsDictionary final : public Asset {
public:
    static void Describe(Fields<PropsDictionary>& fields);

    std::vector<std::shared_ptr<PropDef>> propsDefs;
};
