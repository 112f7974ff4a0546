#pragma once

#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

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
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<SceneObject>> objectsToFollow;
    /// The first Zuplet to enter brings the objects into view for good.
    bool doNotRemove = false;

private:
    void Remove(Ref<ZupletPS4> zuplet);
    void OnRescued(Ref<ZupletPS4> zuplet);
    Routine CoRemoveLater(Ref<ZupletPS4> zuplet);
    std::size_t insideCount() const { return innerZuplets.size() + rescuedInside.size(); }
    void UnfollowWhenEmpty();

    /// Those walking about in here. A pipe, a teleport or a death switches a body off without an exit, so the list
    /// is pruned every frame: one that has gone that way no longer counts, wherever it comes out.
    CharacterList innerZuplets;
    /// Those rescued in here, which count for `delayTime` more although their bodies are off.
    std::vector<Ref<ZupletPS4>> rescuedInside;
    Ref<RailCamera> railCamera;
};
