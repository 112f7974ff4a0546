#pragma once

#include "engine/scene/Component.h"

class VirusPS4;
class ZupletPS4;

/// The trigger around a virus that tells it of each unarmed Zuplet that it touches.
class EatZupletDetector final : public Component {
public:
    static void Describe(Fields<EatZupletDetector>& fields);

    void OnTriggerEnter(Collider& other) override;
    bool isInFront(const SceneObject& other) const { return object().InverseTransformPoint(other.position()).z >= 0; }

private:
    Ref<VirusPS4> virusPS4;
    Ref<ZupletPS4> _lastZuplet;
};
