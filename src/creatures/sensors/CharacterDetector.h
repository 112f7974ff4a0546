#pragma once

#include "engine/scene/Component.h"

class Character;
struct CharacterMap;

/// Tells a creature of the others: those near it on the path, and the one it is about to land on.
class CharacterDetector final : public Component {
public:
    static void Describe(Fields<CharacterDetector>& fields);

    Ref<Character> GetZupletBellow(float minDistaceToSomeone) const;
    bool IsSomeoneFrontPath(float minDist) const;
    bool IsSomeoneBackPath(float minDist) const;
    /// The creature has turned round since the traffic was measured.
    void SwapFrontAndBack();

    /// Null until the traffic map knows the creature.
    std::shared_ptr<CharacterMap> characterMap;

private:
    Ref<Character> character;
    LayerMask characterBellowDetectionMask;
};

/// Marks the collider on top of a creature, which falling creatures look for.
class HatCollider final : public Component {
public:
    static void Describe(Fields<HatCollider>& fields);

    Ref<Character> character;
};
