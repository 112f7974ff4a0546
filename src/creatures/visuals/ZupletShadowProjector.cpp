/*
 * Casts two rays down each frame, one from above the creature and one slightly ahead of it, and
 * puts this object at the height of the higher hit. If neither ray hits, the shadow is switched
 * off and stays where it was.
 */
#include "creatures/visuals/ZupletShadowProjector.h"

#include "engine/physics/Physics.h"
#include "engine/render/BlobShadow.h"

void ZupletShadowProjector::Describe(Fields<ZupletShadowProjector>& fields)
{
    fields.Add("_layerMask", &ZupletShadowProjector::_layerMask);
    fields.Add("_rayLength", &ZupletShadowProjector::_rayLength);
    fields.Add("_rayOriginHeightFromCharacterPos", &ZupletShadowProjector::_rayOriginHeightFromCharacterPos);
    fields.Add("_fwdRayDistance", &ZupletShadowProjector::_fwdRayDistance);
}

void ZupletShadowProjector::OnCreate()
{
    _projector = GetComponent<BlobShadow>();
}

void ZupletShadowProjector::OnFrame()
{
    // The rays start from the parent, which must exist, because this object's own height is what
    // the method changes.
    const SceneObject& creature = *object().parent();
    const Vec3 origin = creature.position() + Vec3::Up() * _rayOriginHeightFromCharacterPos;
    // No height at all counts as the lowest.
    const std::optional<float> ground =
        std::max(GroundHeight(origin), GroundHeight(origin + creature.forward() * _fwdRayDistance));

    _projector->SetEnabled(ground.has_value());
    if (ground)
        object().SetPosition(position().WithY(*ground));
}

std::optional<float> ZupletShadowProjector::GroundHeight(Vec3 from) const
{
    // With the default lengths, a creature at height 5 casts from 6 and finds ground down to -14.
    const auto hit = Physics::CastRay(from, -Vec3::Up(), _rayLength, _layerMask);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}
