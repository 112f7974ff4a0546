#pragma once

#include "engine/scene/Component.h"

class BlobShadow;

/// Keeps a creature's shadow on the ground below it, however high it flies.
class ZupletShadowProjector final : public Component {
public:
    static void Describe(Fields<ZupletShadowProjector>& fields);

    void OnCreate() override;
    void OnFrame() override;

private:
    std::optional<float> GroundHeight(Vec3 from) const;

    LayerMask _layerMask;
    float _rayLength = 20;
    float _rayOriginHeightFromCharacterPos = 1;
    float _fwdRayDistance = 0.2f;  // a second ray ahead finds a step before the feet do
    Ref<BlobShadow> _projector;
};
