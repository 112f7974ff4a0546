#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

class RailCamera;
class UnfollowCharacterTrigger;

/// A group of volumes into which the camera does not follow a Zuplet.
class UnfollowCharacterTriggers final : public Component {
public:
    static void Describe(Fields<UnfollowCharacterTriggers>& fields);

    void OnCreate() override;
    void OnBegin() override;

    /// Call these before the volume lists the Zuplet, and after it has dropped it.
    void OnEntering(SceneObject& zuplet);
    void OnLeft(SceneObject& zuplet);

private:
    static bool IsOutAndAbout(SceneObject& zuplet);
    bool Holds(SceneObject& zuplet) const;
    void showSubstitute(Vec3 place);

    Ref<SceneObject> substituteTemplate;
    Ref<SceneObject> substitutesParent;
    std::vector<Ref<UnfollowCharacterTrigger>> unfollowCharacterTriggers;
    std::vector<Ref<SceneObject>> substitutes;
    Ref<RailCamera> railCamera;
};

/// One volume of the group.
class UnfollowCharacterTrigger final : public Component {
public:
    static void Describe(Fields<UnfollowCharacterTrigger>& fields);

    /// A pipe or a teleport switches a body off without an exit, and it may come out far from here.
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Holds(SceneObject& zuplet) const;

private:
    Ref<UnfollowCharacterTriggers> unfollowCharacterTriggers;
    CharacterList unfollowed;
};

/// Glides from where the camera let go of a Zuplet to the middle of the picture.
class SubstituteFollowedCharacter final : public Component {
public:
    static void Describe(Fields<SubstituteFollowedCharacter>& fields);

    void OnActivate() override;
    void OnFrame() override;

    Ref<RailCamera> railCamera;

private:
    /// The share of the way that is left.
    Curve curve = Curve::EaseInOut(0, 1, 1, 0);
    float duration = 1;  // seconds
    double startTime = 0;
    Vec3 startPosition;
};
