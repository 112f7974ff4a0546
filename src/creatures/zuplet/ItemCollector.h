#pragma once

#include "engine/scene/Component.h"

class PowerUp;
class ZupletItem;
class ZupletPS4;

/// The trigger volume with which a Zuplet picks things up.
class ItemCollector final : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Event<PowerUp&> onAntivirusCatched;
    /// Every item touched, also one that was left lying.
    Event<ZupletItem&> onItemCatchedEvent;

private:
    void Collect(ZupletItem& item);
    void UsePowerUp(PowerUp& powerUp);

    Ref<ZupletPS4> _zuplet;
};

/// Turns a caught antivirus into a freeze of every virus.
class ItemCollectorServer final : public Component {
public:
    static void Describe(Fields<ItemCollectorServer>& fields);

    void OnCreate() override;

private:
    void OnAntivirusCatched(const PowerUp& powerUp);

    Ref<ItemCollector> itemCollector;
    Ref<ZupletPS4> _zuplet;
};
