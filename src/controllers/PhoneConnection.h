#pragma once

#include "controllers/DeviceConnection.h"

class MessageBase;

/// The session of a phone: what each screen's record says, whichever way it then travels.
class PhoneConnection : public DeviceConnection {
public:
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
    void Kick() override;

protected:
    virtual void Send(const MessageBase& message) const = 0;

    // What the phone is to do on its own screen.
    virtual bool asksForProfile() const { return false; }
    virtual bool showsFirstRunIntro() const { return false; }
    /// If it is the master.
    virtual bool steersPauseScreen() const { return true; }
};
