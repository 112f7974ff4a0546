/*
 * Implements the platform interfaces with fixed answers, so callers need no special case where
 * nothing can be stored or announced. The manager hands out the singletons behind its interfaces,
 * and a single object serves as access point, host discovery and networking at once. No state is
 * kept, so the order of calls does not matter.
 */
#pragma once

#include "foundation/Singleton.h"
#include "platform/services/IDesktopFeatures.h"
#include "platform/services/IPlatformManager.h"

namespace Vantor::Platform::Dummy {

// Drops the handler it is given, so no data is ever loaded into it or asked from it.
class DummySaveManager final : public Singleton<DummySaveManager>, public ISaveManager {
public:
    void Init() override {}
    void InitHandler(Ref<ISaveHandler> /*saveHandler*/) override {}
    void AutoSave(bool /*retryIfFailed*/) override {}
    void DeleteSaveGame() override {}
};

class DummyTrophyManager final : public Singleton<DummyTrophyManager>, public ITrophyManager {
public:
    bool IsBusy() const { return false; }

    void Init() override {}
    void UnlockTrophy(int id) override { LogUnlocking(id); }
    // No trophy ever counts as awarded, so a caller that checks first still reaches UnlockTrophy,
    // and the same id can be logged many times.
    bool IsTrophyAwarded(int /*id*/) const override { return false; }
};

/// The platform that can do nothing: it stores no save, and has no access point and no discovery.
class DummyPlatformManagerServer final : public Singleton<DummyPlatformManagerServer>,
                                         public IPlatformManager,
                                         public IDesktopFeatures {
public:
    class DummyDesktopFeatures final : public Singleton<DummyDesktopFeatures>,
                                       public IAccessPoint,
                                       public IHostDiscovery,
                                       public INetworking {
    public:
        void Init() override {}

        bool IsStarted() const override { return false; }
        bool IsBusy() const override { return false; }
        APDetails Details() const override { return {}; }
        // False means that the request was not taken, so no started, stopped or error event
        // follows.
        bool StartAP() override { return false; }
        bool StopAP() override { return false; }

        bool SetVisible(int /*port*/, std::span<const std::uint8_t> /*advertisingData*/) override { return false; }
        bool SetHidden() override { return false; }

        /// The host's real address, on a made-up wired network.
        NetworkStatus GetCurrentNetworkInfo() const override;
    };

    void Init() override {}

    Ref<ITrophyManager> TrophyManager() override { return DummyTrophyManager::Get(); }
    Ref<ISaveManager> SaveManager() override { return DummySaveManager::Get(); }
    // No stored save has to arrive, so there is nothing to wait for.
    bool Busy() override { return false; }

    Ref<IAccessPoint> AccessPoint() override { return DummyDesktopFeatures::Get(); }
    Ref<IHostDiscovery> HostDiscoveryServer() override { return DummyDesktopFeatures::Get(); }
    Ref<INetworking> Networking() override { return DummyDesktopFeatures::Get(); }
};

}  // namespace Vantor::Platform::Dummy
