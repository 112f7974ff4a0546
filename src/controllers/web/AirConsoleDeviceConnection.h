#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/core/Ref.h"

class CustomizationScreens;
class MessageBase;

/// The session of a phone that plays in its browser.
class AirConsoleDeviceConnection final : public DeviceConnection,
                                         public std::enable_shared_from_this<AirConsoleDeviceConnection> {
public:
    AirConsoleDeviceConnection(int playerIndex, std::string uid, int id, std::shared_ptr<Texture> profilePhoto);

    /// Fetches the picture of that device's player, and announces the profile when it has come.
    void GetTexture(int deviceId);

    std::string connectionID() const override { return uid; }
    void SendPlayerIndex() override;
    void SendStartGame() override;
    void SendShowPauseScreen() override;
    void SendShowWaitingScreen(bool lookAtTV, const std::string& messageID, const std::string& messageInfo) override;
    void SendShowZupletSelector() override;
    void SendShowZupletsMenu(const Json& zupletsMenuServerData) override;
    void SendLevelStatus() override;
    void SendShowContinuePlaying() override;
    void SendShowAcceptMaster() override;
    void SendPlayerDisconnected() override;
    void SendDeadFeedback(std::int64_t milliseconds) override;
    void SendVirusEventSoundAllFeedback() override;
    void SendFirstZupletsIntroState(int state) override;
    /// The page cannot draw creatures, so the television shows it instead.
    void SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet) override;
    void Kick() override;

private:
    void Send(const MessageBase& message) const;
    void OnPictureArrived(std::shared_ptr<Texture> picture);
    /// Empty outside the menu scene.
    Ref<CustomizationScreens> FindCustomizationScreens();

    Ref<CustomizationScreens> customizationScreens;
};
