#pragma once

#include "engine/scene/Component.h"
#include "frontend/OptionHandler.h"
#include "frontend/StateHandler.h"

class AudioClip;
class WorldSelectionScreens;
class WorldServer;
class ZupletsMenu;

/// The menu screen on which the master browses the worlds and picks a level.
class WorldSelectionServer final : public Component, public OptionHandler, public StateHandler {
public:
    static void Describe(Fields<WorldSelectionServer>& fields);

    void OnCreate() override;
    void OnActivate() override;

    /// A click confirms; otherwise the option is the world to browse to.
    void OnOptionSelected(const MsgOptionSelected& msg) override;
    void OnBack(const DevicePtr& device) override;
    void OnLevelSelected(int index);
    void OnDeviceDisconnected(const DevicePtr& device);
    /// Goes on to the creature selection, unless the world is locked.
    void WorldSelected();

    std::shared_ptr<WorldServer> CurrentWorld() const;
    int CurrentLevel() const;

    Json GetState() override;
    void SetState(const Json&) override {}

    Ref<WorldSelectionScreens> worldSelectionScreens;

private:
    bool isUnlocked() const;

    Ref<ZupletsMenu> zupletsMenu;
    std::shared_ptr<AudioClip> backSfx;
};
