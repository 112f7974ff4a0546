#pragma once

#include "controllers/PlayerGameRole.h"
#include "controllers/PlayerProfile.h"
#include "controllers/local/InputAction.h"

#include <vector>

enum class VirusEventType;
struct VirusInfoEvents;
struct ZupletSkin;

/// One player's session with the host, and the only way to talk to that player's controller. Each controller path
/// derives its own; here, nothing is sent.
class DeviceConnection {
public:
    static constexpr int kNoZuplet = -1;
    static constexpr std::size_t kMaxRoles = 2;

    DeviceConnection() = default;
    DeviceConnection(const DeviceConnection&) = delete;
    virtual ~DeviceConnection() = default;

    /// The key in the hub's tables of online devices and late joiners.
    virtual std::string connectionID() const { return {}; }
    /// The same where it lies, for what asks every frame; null where it is worked out each time.
    virtual const std::string* storedConnectionID() const { return nullptr; }

    virtual void SendPlayerIndex() {}
    virtual void SendStartGame() {}
    virtual void SendShowPauseScreen() {}
    virtual void SendShowWaitingScreen(bool /*lookAtTV*/, const std::string& /*messageID*/,
                                       const std::string& /*messageInfo*/)
    {}
    virtual void SendShowZupletSelector() {}
    virtual void SendShowZupletsMenu(const Json& /*zupletsMenuServerData*/) {}
    virtual void SendLevelStatus() {}
    virtual void SendShowContinuePlaying() {}
    virtual void SendShowAcceptMaster() {}
    virtual void SendPlayerDisconnected() {}
    /// Vibrates.
    virtual void SendDeadFeedback(std::int64_t /*milliseconds*/) {}
    virtual void SendVirusEventSoundAllFeedback() {}
    virtual void SendFirstZupletsIntroState(int /*state*/) {}
    virtual void SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& /*skinToSend*/, int /*nZuplet*/) {}
    virtual void Disconnect() {}
    /// Tells the controller that there is no seat for it.
    virtual void Kick() {}
    // True counts as sent.
    virtual bool SendPassVirusEvent() { return true; }
    virtual bool SendVirusEvent(VirusEventType, const VirusInfoEvents& /*vie*/, float /*life*/) { return true; }

    // Only a controller that is attached to the host can be polled.
    virtual bool IsButtonDown(InputAction) { return false; }
    virtual bool IsAxisDown(Axis, AxisState) { return false; }

    /// The waiting screen that says who is steering the menus, or who has the egg on the first run.
    void SendWaitForMaster(const DeviceConnection& master);

    /// Beyond `kMaxRoles` the oldest role goes.
    void AddRole(PlayerGameRole role);
    bool HoldsControl(int controlIndex) const;
    std::string JSONRoles() const;

    int playerIndex = 0;  // the seat, 0 to 3
    int id = 0;           // the transport's device id, which a rejoin changes
    std::string uid;      // the same for a person from one connection to the next
    /// Has confirmed a creature, is done with the result screen, or has voted to go on.
    bool ready = false;
    int selectedZuplet = kNoZuplet;  // into the saved creatures
    /// The menu has been asked for this player's first creature and has not shown it yet.
    bool handOverPending = false;
    PlayerProfile playerProfile;
    std::vector<PlayerGameRole> roles;
};

/// A session is shared by the hub's tables and by whoever shows the player.
using DevicePtr = std::shared_ptr<DeviceConnection>;
