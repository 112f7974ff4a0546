#include "controllers/web/AirConsoleDeviceConnection.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "controllers/protocol/ScreenMessages.h"
#include "engine/scene/Scenes.h"
#include "foundation/MainSystemServer.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "frontend/selection/CustomizationScreens.h"
#include "phonelink/Client.h"
#include "platform/save/SaveHandler.h"
#include "platform/World.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kPicturePixels = 256;

phonelink::Client& Link()
{
    return Engine::Get<phonelink::Client>();
}

ServerInputManager& Hub()
{
    return *ServerInputManager::instance;
}

bool HostHasFocus()
{
    const auto root = MainSystem::instance.As<MainSystemServer>();
    return !root || root->focus;
}

bool IsLastLevelOfWorld(const GameSession& session)
{
    return session.world && std::ssize(session.world->worldBase->levels) == session.levelIdx + 1;
}

}  // namespace

AirConsoleDeviceConnection::AirConsoleDeviceConnection(int playerIndex, std::string uid, int id,
                                                       std::shared_ptr<Texture> profilePhoto)
{
    this->playerIndex = playerIndex;
    this->uid = std::move(uid);
    this->id = id;
    playerProfile.playerName = Link().GetNickname(id);
    playerProfile.profilePhoto = std::move(profilePhoto);
}

void AirConsoleDeviceConnection::GetTexture(int deviceId)
{
    playerProfile.encodedPhoto = Link().GetProfilePicture(deviceId, kPicturePixels);
    Link().DownloadPicture(playerProfile.encodedPhoto, [session = weak_from_this()](std::shared_ptr<Texture> picture) {
        if (const auto self = session.lock())
            self->OnPictureArrived(std::move(picture));
    });
}

void AirConsoleDeviceConnection::OnPictureArrived(std::shared_ptr<Texture> picture)
{
    playerProfile.profilePhoto = std::move(picture);
    // Whoever has left meanwhile must not appear on the seat's card, which may be somebody else's by now.
    if (Hub().IsOnline(*this) || Hub().IsLateJoiner(*this))
        Hub().OnPlayerProfileEvent(shared_from_this());
}

void AirConsoleDeviceConnection::SendPlayerIndex()
{
    MsgEvtPlayerIndex message;
    message.playerIndex = playerIndex;
    message.playerColor = Hub().playerColors->_ClientColors.at(playerIndex);
    message.playerAddColor = Hub().playerColors->_ClientAddColor;
    Send(message);
}

void AirConsoleDeviceConnection::SendStartGame()
{
    MsgEvtStartGame message;
    message.playerRoles = JSONRoles();
    message.master = Hub().IsMaster(*this);
    Send(message);
}

void AirConsoleDeviceConnection::SendShowPauseScreen()
{
    MsgShowPauseScreen message;
    message.wait = !(Hub().IsMaster(*this) && HostHasFocus() && SimplePauseScreen::instance);
    if (!message.wait)
        message.state = SimplePauseScreen::instance->GetState().dump();
    Send(message);
}

void AirConsoleDeviceConnection::SendShowWaitingScreen(bool lookAtTV, const std::string& messageID,
                                                       const std::string& messageInfo)
{
    MsgShowWaitingScreenInfo message;
    message.lookAtTV = lookAtTV;
    message.messageID = messageID;
    message.messageInfo = messageInfo;
    Send(message);
}

void AirConsoleDeviceConnection::SendShowZupletSelector()
{
    MsgEvtShowZupletSelector message;
    message.ready = ready;
    message.master = Hub().IsMaster(*this);
    message.unlockedPropIds = SaveHandler::instance->saveData().props;
    Send(message);

    // The selector is sent again at every join and resume, which must not move the player on to another creature.
    if (selectedZuplet != kNoZuplet || handOverPending)
        return;
    if (const auto screens = FindCustomizationScreens()) {
        handOverPending = true;
        screens->InitialSelection(shared_from_this());
    }
}

void AirConsoleDeviceConnection::SendShowZupletsMenu(const Json& zupletsMenuServerData)
{
    MsgShowZupletsMenu message;
    message.zupletsMenuState = zupletsMenuServerData.dump();
    Send(message);
}

void AirConsoleDeviceConnection::SendLevelStatus()
{
    const GameSession& session = *GameSession::instance;
    Send(MsgEvtLevelStatus(session.levelStatus, IsLastLevelOfWorld(session)));
}

void AirConsoleDeviceConnection::SendShowContinuePlaying()
{
    Send(MsgShowContinuePlaying(Hub().numPresent(), ready));
}

void AirConsoleDeviceConnection::SendShowAcceptMaster()
{
    Send(MsgShowAcceptMaster());
}

void AirConsoleDeviceConnection::SendPlayerDisconnected()
{
    Send(MsgPlayerDisconnected());
}

void AirConsoleDeviceConnection::SendDeadFeedback(std::int64_t milliseconds)
{
    MsgEvtDeadFeedback message;
    message.milliseconds = milliseconds;
    Send(message);
}

void AirConsoleDeviceConnection::SendVirusEventSoundAllFeedback()
{
    Send(MsgEvtVirusSoundEventAll());
}

void AirConsoleDeviceConnection::SendFirstZupletsIntroState(int state)
{
    MsgFirstZupletsIntroState message;
    message.state = state;
    Send(message);
}

void AirConsoleDeviceConnection::SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet)
{
    handOverPending = false;
    if (const auto screens = FindCustomizationScreens())
        screens->ShowZuplet(shared_from_this(), skinToSend, nZuplet);
}

void AirConsoleDeviceConnection::Kick()
{
    Send(MsgEvtNotAllowedConnection());
}

void AirConsoleDeviceConnection::Send(const MessageBase& message) const
{
    Link().Message(id, WriteJson(message));
}

Ref<CustomizationScreens> AirConsoleDeviceConnection::FindCustomizationScreens()
{
    if (!customizationScreens)
        customizationScreens = Scenes::Find<CustomizationScreens>();
    return customizationScreens;
}
