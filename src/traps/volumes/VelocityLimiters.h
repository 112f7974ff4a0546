#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "traps/CharacterList.h"

class TrapBlock;

// Physics would fling a creature that a trap shoves. These keep its speed within what a level is built for.

/// Scales the velocity of a creature that flies in, along each axis of the world.
class VelocityLimiterTrigger final : public Component {
public:
    static void Describe(Fields<VelocityLimiterTrigger>& fields);

    void OnTriggerEnter(Collider& other) override;

private:
    float x = 1, y = 1, z = 1;
};

/// Caps the speed at which a creature leaves this collider.
class VelocityLimiterOnCollisionExit final : public Component {
public:
    static void Describe(Fields<VelocityLimiterOnCollisionExit>& fields);

    void OnContactExit(const Contact& contact) override;

private:
    float maxVelocity = 0;
};

/// The same for a vertical block, which also logs who touches it.
class BlockVerticalVelocityLimiter final : public Component {
public:
    static void Describe(Fields<BlockVerticalVelocityLimiter>& fields);

    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

private:
    float maxVelocity = 2;
};

/// Keeps a creature that a travelling block pushes slow and level.
class BlockVelocityLimiter final : public Component {
public:
    static void Describe(Fields<BlockVelocityLimiter>& fields);

    void OnContactStay(const Contact& contact) override { Limit(contact.other); }
    void OnContactExit(const Contact& contact) override { Limit(contact.other); }

private:
    void Limit(const Collider& other) const;

    Ref<TrapBlock> cubeTrap;
    float maxVelocity = 2;
};

/// Caps the speed of the creatures over a bridge, unless they are falling or came in faster.
class BridgeVelocityLimitBox final : public Component {
public:
    static void Describe(Fields<BridgeVelocityLimitBox>& fields);

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    float maxSpeed = 5000;
    CharacterList characterList;
    std::vector<Ref<Character>> walked;  // kept from one frame to the next
};
