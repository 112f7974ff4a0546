#pragma once

#include "creatures/generation/ZupletSkin.h"
#include "engine/scene/Component.h"

class Animator;
class MeshRenderer;

/// Shows the factory the parts of a creature template that it can dress.
class ProceduralBase : public Component {
public:
    static void Describe(Fields<ProceduralBase>& fields);

    const std::shared_ptr<ZupletSkin>& skin() const { return _skin; }
    ZupletShape shape() const { return _shape; }
    Ref<SceneObject> GetPropParent(PropBipType bip) const;
    void ShowEars(bool show) const;

    Ref<SceneObject> _body;
    /// Every limb in every style; the factory keeps those of the skin's mesh.
    std::vector<Ref<SceneObject>> _allArms;
    Ref<MeshRenderer> _faceMeshFilter;
    Ref<SceneObject> _earsParent;
    Ref<SceneObject> _headPropParent, _facePropParent, _bodyPropParent, _pelvisPropParent;
    Ref<Animator> _bodyAnimator;
    ZupletShape _shape = ZupletShape::Square;

    std::shared_ptr<ZupletSkin> _skin;
    std::array<Ref<SceneObject>, kPropTypeCount> _generatedProps;
};
