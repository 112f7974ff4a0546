/*
 * Carries the session of one browser phone over the link, sending each message as JSON to the
 * phone's current device id. Name and picture come from the link too, the picture later and
 * through a callback. The choice of a creature is handed to the menu's screens:
 * SendShowZupletSelector starts it, and SendZupletSkinInfo ends it.
 */
#include "controllers/web/AirConsoleDeviceConnection.h"

#include "controllers/ServerInputManager.h"
#include "controllers/protocol/JsonForm.h"
#include "engine/scene/Scenes.h"
#include "frontend/selection/CustomizationScreens.h"
#include "phonelink/Client.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kPicturePixels = 256;

phonelink::Client& Link()
{
    return Engine::Get<phonelink::Client>();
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
    // The download may outlast the session, so the callback holds it weakly and does nothing once
    // it is gone. Before a shared_ptr owns the session the weak pointer would be empty and the
    // picture lost, so the constructor cannot call this.
    Link().DownloadPicture(playerProfile.encodedPhoto, [session = weak_from_this()](std::shared_ptr<Texture> picture) {
        if (const auto self = session.lock())
            self->OnPictureArrived(std::move(picture));
    });
}

void AirConsoleDeviceConnection::OnPictureArrived(std::shared_ptr<Texture> picture)
{
    playerProfile.profilePhoto = std::move(picture);
    // Whoever has left meanwhile must not appear on the seat's card, which may be somebody else's by now.
    if (InputHub().IsOnline(*this) || InputHub().IsLateJoiner(*this))
        InputHub().OnPlayerProfileEvent(shared_from_this());
}

void AirConsoleDeviceConnection::SendShowZupletSelector()
{
    PhoneConnection::SendShowZupletSelector();

    // The selector is sent again at every join and resume, which must not move the player on to another creature.
    if (selectedZuplet != kNoZuplet || handOverPending)
        return;
    if (const auto screens = FindCustomizationScreens()) {
        // Set before the call, so that an answer through SendZupletSkinInfo from within it can
        // clear the flag for good. Without screens the flag stays unset, and a later send can
        // still start the selection.
        handOverPending = true;
        screens->InitialSelection(shared_from_this());
    }
}

void AirConsoleDeviceConnection::SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet)
{
    // Cleared even when no screens are found, or a player without a creature could not be offered
    // the selection again.
    handOverPending = false;
    if (const auto screens = FindCustomizationScreens())
        screens->ShowZuplet(shared_from_this(), skinToSend, nZuplet);
}

void AirConsoleDeviceConnection::Kick()
{
    PhoneConnection::Kick();
    Engine::Get<phonelink::Client>().HangUpSoon(id);
}

void AirConsoleDeviceConnection::Send(const MessageBase& message) const
{
    Link().Message(id, WriteJson(message));
}

Ref<CustomizationScreens> AirConsoleDeviceConnection::FindCustomizationScreens()
{
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!customizationScreens)
        customizationScreens = Scenes::Find<CustomizationScreens>();
    return customizationScreens;
}
