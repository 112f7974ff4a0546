/*
 * Carries what the hub and the phases tell a player to one phone, as records on its network
 * connection. Most of the behaviour sits in `PhoneConnection`, which reaches the phone through
 * `Send` and asks the small predicates at the end what to show.
 */
#include "controllers/lan/NetworkDeviceConnection.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkRecords.h"
#include "controllers/phases/ServerStates.h"
#include "controllers/protocol/Messages.h"
#include "creatures/generation/ZupletSkin.h"
#include "engine/net/NetworkConnection.h"
#include "platform/save/SaveHandler.h"

// The `uid` comes from the device and `connectionID` from the connection, so a phone that returns
// on a new connection can still be matched to its player. Device 12 gets the `uid` "12".
NetworkDeviceConnection::NetworkDeviceConnection(int playerIndex, int deviceId,
                                                 std::shared_ptr<NetworkConnection> connection)
    : connection(std::move(connection))
{
    this->playerIndex = playerIndex;
    id = deviceId;
    uid = std::to_string(deviceId);
}

std::string NetworkDeviceConnection::IdOf(const NetworkConnection& connection)
{
    return std::to_string(connection.id());
}

// The record carries only the flag; the message and its details go no further than the base class.
void NetworkDeviceConnection::SendShowWaitingScreen(bool lookAtTV, const std::string& messageID,
                                                    const std::string& messageInfo)
{
    MsgShowWaitingScreen screen;
    screen.lookAtTV = lookAtTV;
    Send(screen);
    PhoneConnection::SendShowWaitingScreen(lookAtTV, messageID, messageInfo);
}

// The skin is dereferenced at once and must not be null.
void NetworkDeviceConnection::SendZupletSkinInfo(const std::shared_ptr<ZupletSkin>& skinToSend, int nZuplet)
{
    MsgZupletSkinInfo message;
    message.zupletDNA = skinToSend->ToZupletDNA();
    message.nZuplet = nZuplet;
    Send(message);
}

void NetworkDeviceConnection::Disconnect()
{
    connection->Disconnect();
}

// The order matters: the base class has its say first, the flush pushes out what is still queued,
// and only then is the connection disposed of.
void NetworkDeviceConnection::Kick()
{
    PhoneConnection::Kick();
    connection->FlushChannels();
    connection->Dispose();
}

bool NetworkDeviceConnection::SendPassVirusEvent()
{
    return SendRecord(*connection, MsgCmdPassVirusEvent());
}

void NetworkDeviceConnection::Send(const MessageBase& message) const
{
    SendRecord(*connection, message);
}

// A photo that is still the hub's default avatar means that no profile has arrived yet.
bool NetworkDeviceConnection::asksForProfile() const
{
    return playerProfile.profilePhoto == ServerInputManager::instance->defaultAvatar;
}

bool NetworkDeviceConnection::showsFirstRunIntro() const
{
    return SaveHandler::instance->saveData().userStats.firstTimePlaying;
}

// Compares the phase before the current one, so during a pause it tells whether a level was being
// played.
bool NetworkDeviceConnection::steersPauseScreen() const
{
    const ServerStates& states = *ServerInputManager::instance->states;
    return states.previousState == states.playing;
}
