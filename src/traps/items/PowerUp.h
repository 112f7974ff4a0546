#pragma once

#include "traps/items/ZupletItem.h"

class SplinePath;

enum class PowerUpType : std::int16_t { Hammer, Antivirus, Teleport, ExtraTime, ExtraLife, ExtraSpeed };

/// An item that helps the Zuplet or the team. The activation above it shows and hides it.
class PowerUp final : public ZupletItem {
public:
    static void Describe(Fields<PowerUp>& fields);

    PowerUpType powerUpType = PowerUpType::Hammer;
    std::shared_ptr<AudioClip> powerUpCatchAudio;
    /// Seconds of freeze or of extra time, or the extra speed.
    float value = 5;
    /// Extra time appears once the level has this many seconds left, and again this long after a catch.
    float maxTimeToSpawn = 0;
    float respawnTime = 5;
    /// The hammer's template.
    Ref<SceneObject> prop;
    /// Where a teleport leads, and along which way.
    Ref<SceneObject> teleportT;
    Ref<SplinePath> spline;

protected:
    bool outlastsCatch() const override { return true; }
};

/// Marks what a power-up has put in a Zuplet's hand.
class PowerUpProp final : public Component {
public:
    void OnTimeOut() { DestroyNow(); }
    void DestroyNow() { Destroy(Ref<SceneObject>(object())); }
};
