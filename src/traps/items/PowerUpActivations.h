#pragma once

#include "traps/items/ItemActivationBase.h"

/// The antivirus is there once, and only while there is a virus to freeze.
class PowerUpActivationAntivirus final : public ItemActivationBase {
public:
    void OnFrame() override;
};

/// The extra life appears after a death, once in a level.
class PowerUpActivationExtraLife final : public ItemActivationBase {
public:
    static void Describe(Fields<PowerUpActivationExtraLife>& fields);

    void OnFrame() override;
    void CatchItem(Ref<ZupletPS4> /*grabber*/) override { DisableItem(); }

private:
    float spawnDelay = 3;  // seconds

    RoutineHandle pendingSpawn;
};

/// Extra time appears when the clock runs low, and comes back after each catch.
class PowerUpActivationExtraTime final : public ItemActivationBase {
public:
    void OnFrame() override;
    void CatchItem(Ref<ZupletPS4> grabber) override;

private:
    float respawnTimeAccumulator = 0;
};

/// The hammer comes back when its keeper has left play, for as long as there is a virus to hit.
class PowerUpActivationHammer final : public ItemActivationBase {
public:
    static void Describe(Fields<PowerUpActivationHammer>& fields);

    void OnFrame() override;
    void CatchItem(Ref<ZupletPS4> grabber) override;

private:
    float respawnDelay = 5;  // seconds

    Ref<SceneObject> keeper;
    bool bKeeping = false;
};
