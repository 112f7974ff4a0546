/*
 * Links a phase to its receivers. At creation each binding's handler is looked up by name, on
 * entering the phase the bindings are registered with the server, and each message then passes
 * through `Dispatch`, which checks the sender before the handler runs.
 */
#include "controllers/lan/NetworkServerState.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkDeviceConnection.h"
#include "controllers/lan/NetworkMessageImplementor.h"
#include "controllers/lan/NetworkRecords.h"
#include "controllers/phases/ConnectionsWaiter.h"
#include "controllers/phases/ServerStates.h"

void MessageBinding::Describe(Fields<MessageBinding>& fields)
{
    fields.Add("type", &MessageBinding::type);
    fields.Add("implementor", &MessageBinding::implementor);
    fields.Add("methodName", &MessageBinding::methodName);
}

void NetworkServerState::Describe(Fields<NetworkServerState>& fields)
{
    fields.Inherit<ServerState>();
    fields.Add("messageBindings", &NetworkServerState::messageBindings);
}

// A name that no receiver offers stops the creation with a `DataError`, so a mistake in the data
// shows at once and not when the first message arrives.
void NetworkServerState::OnCreate()
{
    for (MessageBinding& binding : messageBindings) {
        const auto handlers = binding.implementor->messageHandlers();
        const auto found = handlers.find(binding.methodName);
        if (found == handlers.end())
            throw DataError(
                fmt::format("{} has no handler named '{}'", binding.implementor->DebugName(), binding.methodName));
        binding.networkMessageDelegate = found->second;
    }
}

void NetworkServerState::Enable()
{
    ServerState::Enable();
    // `NetworkServerStates::SetState` has just reset every type, so types without a binding stay
    // with the default handler. Each lambda keeps its own copy of the binding.
    for (const MessageBinding& binding : messageBindings)
        RegisterHandler(binding.type,
                        {this, [this, binding](const NetworkMessage& message) { Dispatch(binding, message); }});
}

void NetworkServerState::SendState()
{
    connectionWaiter->SendState();
}

void NetworkServerState::Dispatch(const MessageBinding& binding, const NetworkMessage& message) const
{
    const std::string sender = NetworkDeviceConnection::IdOf(*message.connection);
    // Someone who is connected but has no place among the online players is ignored without a log
    // entry.
    if (!serverStates->serverInputManager->connectedDevices.contains(sender))
        return;
    // A malformed message costs only itself: it is logged and the phase goes on. Other exceptions
    // pass through.
    try {
        binding.networkMessageDelegate(message);
    } catch (const MalformedMessage& fault) {
        Log::Warning("[CONTROLLERS] Dropped a message from connection {}: {}", sender, fault.what());
    }
}
