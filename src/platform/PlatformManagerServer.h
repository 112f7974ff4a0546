#pragma once

#include "engine/scene/Component.h"
#include "platform/services/IDesktopFeatures.h"
#include "platform/services/IPlatformManager.h"

/// The game's one way to storage, trophies and network features; it picks the platform that provides them. It must wake
/// after `SaveHandler`.
class PlatformManagerServer final : public Component {
public:
    static inline Ref<PlatformManagerServer> instance;

    void Init(Ref<ISaveHandler> saveHandler);

    /// Stores the progress now, without trying again if that fails.
    static void AutoSave() { instance->SaveManager()->AutoSave(false); }

    Ref<ISaveManager> SaveManager() const { return _platformManager->SaveManager(); }
    Ref<ITrophyManager> TrophyManager() const { return _trophyManager; }
    /// Keeps the trophies elsewhere than on the platform that keeps the save.
    void SetTrophyManager(Ref<ITrophyManager> trophyManager) { _trophyManager = trophyManager; }
    Ref<IDesktopFeatures> DesktopFeatures() const { return _desktopFeatures; }
    /// For a machine that has an access point or discovery. It must come before the hub's first frame.
    void SetDesktopFeatures(Ref<IDesktopFeatures> desktopFeatures) { _desktopFeatures = desktopFeatures; }
    Ref<IPlatformManager> NativePlatformManager() const { return _platformManager; }
    /// The stored save has yet to arrive.
    bool Busy() const { return _platformManager->Busy(); }

    void OnCreate() override;
    void OnFrame() override { _platformManager->OnPlatformFrame(); }

private:
    Ref<ITrophyManager> _trophyManager;
    Ref<IPlatformManager> _platformManager;
    Ref<IDesktopFeatures> _desktopFeatures;
    bool _isInit = false;
};
