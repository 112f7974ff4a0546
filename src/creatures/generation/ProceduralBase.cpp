/*
 * Maps content names to the members of a creature template, and gives the two operations that
 * dressing needs: finding the parent for a prop and switching the ears. The described fields leave
 * out _skin and _generatedProps, which ZupletsFactory fills when it builds a creature.
 */
#include "creatures/generation/ProceduralBase.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

void ProceduralBase::Describe(Fields<ProceduralBase>& fields)
{
    fields.Add("_body", &ProceduralBase::_body);
    fields.Add("_allArms", &ProceduralBase::_allArms);
    fields.Add("_faceMeshFilter", &ProceduralBase::_faceMeshFilter);
    fields.Add("_earsParent", &ProceduralBase::_earsParent);
    fields.Add("_headPropParent", &ProceduralBase::_headPropParent);
    fields.Add("_facePropParent", &ProceduralBase::_facePropParent);
    fields.Add("_bodyPropParent", &ProceduralBase::_bodyPropParent);
    fields.Add("_pelvisPropParent", &ProceduralBase::_pelvisPropParent);
    fields.Add("_bodyAnimator", &ProceduralBase::_bodyAnimator);
    fields.Add("_shape", &ProceduralBase::_shape);
}

// The array stands in the order of PropBipType, so a new value there needs its parent at the same
// place here; Pelvis is 3 and gives _pelvisPropParent.
Ref<SceneObject> ProceduralBase::GetPropParent(PropBipType bip) const
{
    const Ref<SceneObject> parents[] = {_headPropParent, _facePropParent, _bodyPropParent, _pelvisPropParent};
    return parents[static_cast<std::size_t>(bip)];
}

void ProceduralBase::ShowEars(bool show) const
{
    if (_earsParent->childCount() > 0)
        _earsParent->child(0).SetActive(show);
}
