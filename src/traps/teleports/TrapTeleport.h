#pragma once

#include "foundation/effects/GridShadingConfig.h"
#include "traps/CharacterList.h"
#include "traps/Trap.h"

/// A volume in or around a cabin, which knows who is inside.
class TeleportTrigger final : public Component {
public:
    void OnFrame() override { characters.Prune(); }
    void OnTriggerEnter(Collider& other) override { characters.Add(CharacterList::CharacterOf(other)); }
    void OnTriggerExit(Collider& other) override { RemoveCharacter(CharacterList::CharacterOf(other)); }

    void RemoveCharacter(Ref<Character> character) { characters.Remove(character); }
    std::vector<Ref<Character>> present() const { return characters.present(); }

private:
    CharacterList characters;
};

/// One of two cabins on a control. A tap swaps whoever stands in them.
class TrapTeleport final : public Trap {
public:
    static void Describe(Fields<TrapTeleport>& fields);

    void OnBegin() override;

    void OnTapChanged(const MsgEvtTapChanged& data) override;
    using Trap::LaunchInputEffect;
    void LaunchInputEffect() override;

    /// The whole swap, on the cabin that knows its partner.
    void TeleportCharacters();

private:
    void CreatePotentialCollisions();
    /// Keeps back those who would land on a creature that stays at the other cabin. True when there were none.
    bool CheckCollisions(const TrapTeleport& cabinB);
    bool WouldLandOnSomeone(const Character& character, const TrapTeleport& cabinB) const;
    void TeleportCharacters(const TrapTeleport& cabinB);
    void ShadeArrival(Character& character) const;
    /// Carries the glow of a stun across, which the cabin's own shading would cut short.
    void TeleportStunedVirus(Character& virus) const;
    int inputEffect() const;

    float cooldown = 1;  // seconds
    GridShadingConfig gridShadingConfig;
    LayerMask checkLayerMask;
    Ref<TeleportTrigger> potentialTrigger;    // around the cabin
    Ref<TeleportTrigger> teleportingTrigger;  // inside it

    /// Both cabins hear each tap, so only one of them has this.
    Ref<TrapTeleport> teleportTarget;
    // Who goes and who stays in the current swap.
    CharacterList teleportingCharacters, collisionCharacters;
    double lastTeleportTime = 0;
};
