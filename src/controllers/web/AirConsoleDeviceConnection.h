#pragma once

#include "controllers/PhoneConnection.h"
#include "engine/core/Ref.h"

class CustomizationScreens;

/// The session of a phone that plays in its browser.
class AirConsoleDeviceConnection final : public PhoneConnection,
                                         public std::enable_shared_from_this<AirConsoleDeviceConnection> {
public:
    AirConsoleDeviceConnection(int playerIndex, std::string uid, int id, std::shared_ptr<Texture> profilePhoto);

    /// Fetches the picture of that device's player, and announces the profile when it has come.
    void GetTexture(int deviceId);

    std::string connectionID() const override { return uid; }
    const std::string* storedConnectionID() const override { return &uid; }
    void SendShowZupletSelector() override;
    /// The page cannot draw creatures, so the television shows it instead.
    void SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet) override;
    /// The page calls again by itself, so the link lets this call go.
    void Kick() override;

private:
    void Send(const MessageBase& message) const override;
    void OnPictureArrived(std::shared_ptr<Texture> picture);
    /// Empty outside the menu scene.
    Ref<CustomizationScreens> FindCustomizationScreens();

    Ref<CustomizationScreens> customizationScreens;
};
