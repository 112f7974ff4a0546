// Between the protocol's records and the messages of the engine's server.
#pragma once

#include "controllers/protocol/BinaryForm.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkMessage.h"

/// Throws `MalformedMessage`.
template <class Record>
Record ReadMessage(const NetworkMessage& message)
{
    return MessageReader(message.payload).Read<Record>();
}

// These two give false when a connection did not take it.
bool SendRecord(NetworkConnection& connection, const MessageBase& record);
bool SendRecordToAll(const MessageBase& record);

void RegisterHandler(MsgTypes id, Callback<const NetworkMessage&> handler);
