/*
 * Turns a protocol record into a message number and its bytes and hands them to one connection or
 * to all of them, and registers handlers under the same numbers.
 */
#include "controllers/lan/NetworkRecords.h"

#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkServer.h"

// The engine reports connections under numbers of its own, which share one range with the
// protocol's. Should they drift apart, the build fails instead of the handlers falling silent.
static_assert(static_cast<std::int16_t>(MsgTypes::ClientConnected) == NetworkMessage::kConnected);
static_assert(static_cast<std::int16_t>(MsgTypes::ClientDisconnected) == NetworkMessage::kDisconnected);

namespace {

std::vector<std::uint8_t> PayloadOf(const MessageBase& record)
{
    MessageWriter writer;
    record.Serialize(writer);
    return writer.bytes();
}

}  // namespace

bool SendRecord(NetworkConnection& connection, const MessageBase& record)
{
    return connection.Send(static_cast<std::int16_t>(record.messageId()), PayloadOf(record));
}

bool SendRecordToAll(const MessageBase& record)
{
    return Engine::Get<NetworkServer>().SendToAll(static_cast<std::int16_t>(record.messageId()), PayloadOf(record));
}

void RegisterHandler(MsgTypes id, Callback<const NetworkMessage&> handler)
{
    Engine::Get<NetworkServer>().RegisterHandler(static_cast<std::int16_t>(id), std::move(handler));
}
