#pragma once

#include "engine/scene/Component.h"

class RailCamera;
class ZupletPS4;

/// Keeps some objects in view while a Zuplet is inside its trigger volume.
class OnAreaEnterExtent final : public Component {
public:
    /// Seconds for which a rescued Zuplet still counts as inside.
    static constexpr float delayTime = 3;

    static void Describe(Fields<OnAreaEnterExtent>& fields);

    void OnCreate() override;
    void OnBegin() override;
    void OnDeactivate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<SceneObject>> objectsToFollow;
    /// The first Zuplet to enter brings the objects into view for good.
    bool doNotRemove = false;

private:
    void Remove(Ref<ZupletPS4> zuplet);
    Routine CoRemoveLater(Ref<ZupletPS4> zuplet);

    std::vector<Ref<ZupletPS4>> innerZuplets;
    Ref<RailCamera> railCamera;
};
