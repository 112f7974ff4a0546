#pragma once

#include "engine/scene/Component.h"

class Character;
class RailCamera;

enum class KillMode { Explosive, Crush, Falling, Drawn };

/// A volume that kills every creature that enters it.
class DeathTrigger final : public Component {
public:
    static void Describe(Fields<DeathTrigger>& fields);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void KillCharacter(Character& character);

private:
    KillMode mode = KillMode::Explosive;
    /// The camera lets go of the victim at once. It always does when the victim is falling.
    bool cameraUnfollow = false;

    Ref<RailCamera> railCamera;
};
