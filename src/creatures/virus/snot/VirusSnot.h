#pragma once

#include "creatures/virus/VirusFX.h"
#include "creatures/virus/VirusPS4.h"
#include "foundation/SceneObjectPool.h"

class VirusSnotZupletDetector;

/// A virus that stays where it is, watches along one axis of the world, and spits slime at the Zuplets that it sees.
class VirusSnot final : public VirusPS4 {
public:
    /// Offset and direction turn with the virus's yaw.
    struct ShootConfig {
        static void Describe(Fields<ShootConfig>& fields);

        Vec3 projectileOffset{0, 0.3f, 0.5f};
        Vec3 projectileDir{0, 0.3f, 0.7f};
        float projectileVelocity = 20;  // the size of the impulse
        float extraDelay = 0;           // seconds added to the next shot's wait; it runs down by itself
    };

    /// A projectile in flight.
    struct Snot {
        Ref<SceneObject> snotTransform;
        Vec3 originPos;
    };

    static void Describe(Fields<VirusSnot>& fields);

    void Init(Ref<GameState> state) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer) override;
    bool isStationary() const override { return true; }

    void OnZupletDetectedByEatTrigger(ZupletPS4& zuplet) override;
    void JumpToCam() override;
    void ReturnToOriginalPosBeforeJump() override {}

    void Shoot();
    Vec3 GetShootOrigin() const;
    Vec3 GetShootForce() const;
    /// Switches both sight volumes.
    void SetWatching(bool watching);

    Ref<VirusSnotZupletDetector> alertZupletDetector, shootZupletDetector;
    ShootConfig shootConfig;
    std::vector<Snot> snotsLaunched;

private:
    void OnZupletDetectedByAlertTrigger(ZupletPS4& zuplet);
    void OnZupletDetectedByShootTrigger(ZupletPS4& zuplet);
    void RetireSpentSnots();
    void TurnWithPlatform();
    void AlignSight();
    Quat yaw() const { return Quat::Euler(0, object().eulerAngles().y, 0); }

    Ref<SceneObject> snotTemplate;

    std::optional<SceneObjectPool> snotPool;
    float projDistToExplode = 0;  // the range, along the ground
};

/// Lets the shooting animation say when the slime leaves the mouth.
class VirusSnotFX final : public VirusFX {
public:
    static void Describe(Fields<VirusSnotFX>& fields);

    void Shoot() { onShootDelegate(); }

    Event<> onShootDelegate;
};
