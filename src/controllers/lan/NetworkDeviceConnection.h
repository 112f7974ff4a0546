#pragma once

#include "controllers/PhoneConnection.h"

class NetworkConnection;

/// The session of a phone that runs the companion application.
class NetworkDeviceConnection final : public PhoneConnection {
public:
    /// The phone's `deviceId` also serves as its `uid`.
    NetworkDeviceConnection(int playerIndex, int deviceId, std::shared_ptr<NetworkConnection> connection);

    /// The `connectionID` of whoever is on that connection.
    static std::string IdOf(const NetworkConnection& connection);

    std::string connectionID() const override { return IdOf(*connection); }
    void SendShowWaitingScreen(bool lookAtTV, const std::string& messageID, const std::string& messageInfo) override;
    void SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet) override;
    void Disconnect() override;
    void Kick() override;
    bool SendPassVirusEvent() override;

    std::shared_ptr<NetworkConnection> connection;

private:
    void Send(const MessageBase& message) const override;
    bool asksForProfile() const override;
    bool showsFirstRunIntro() const override;
    bool steersPauseScreen() const override;
};
