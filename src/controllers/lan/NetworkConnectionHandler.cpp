/*
 * Answers each new connection with a welcome that carries the advertising data, taken from the
 * server states at that moment, so the phone learns the host's current address details.
 */
#include "controllers/lan/NetworkConnectionHandler.h"

#include "controllers/lan/NetworkRecords.h"
#include "controllers/lan/NetworkServerStates.h"
#include "controllers/protocol/DeviceMessages.h"

void NetworkConnectionHandler::Describe(Fields<NetworkConnectionHandler>& fields)
{
    fields.Add("serverStates", &NetworkConnectionHandler::serverStates);
}

void NetworkConnectionHandler::OnClientConnected(const NetworkMessage& message)
{
    MsgWelcomeMessage welcome;
    welcome.qrData = serverStates->GenerateAdvertisingData();
    SendRecord(*message.connection, welcome);
}
