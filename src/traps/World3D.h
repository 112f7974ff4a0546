#pragma once

#include "engine/scene/Component.h"

class DeviceConnection;
class Items;
class Trap;
class TubeExit;

/// The root of a level's 3D world. It passes what happens to the whole level on to the traps and items below it.
class World3D final : public Component {
public:
    /// The level root starts from its own `OnCreate`, and needs the lists by then.
    static constexpr int kRunOrder = -10;

    void OnCreate() override;

    void OnDeviceDisconnected(const std::shared_ptr<DeviceConnection>& deviceConnection);
    void OnPlayerProfile(const std::shared_ptr<DeviceConnection>& deviceConnection);
    void Pause();
    void Resume();
    void FinishingLevel();

    Ref<Items> items;
    std::vector<Ref<Trap>> traps;
    std::vector<Ref<TubeExit>> exitTubes;
    /// The parent of the traps' input effects.
    Ref<SceneObject> effectInstances;

private:
    std::vector<Ref<Trap>> TrapsHeldBy(const DeviceConnection& deviceConnection) const;
};
