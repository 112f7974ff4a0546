#pragma once

#include "controllers/phases/ServerState.h"
#include "controllers/protocol/MsgTypes.h"
#include "engine/core/EnumNames.h"

class NetworkMessageImplementor;
struct NetworkMessage;

/// The welcome, far beyond, only ever leaves the host.
template <>
inline constexpr int kLargestEnumerator<MsgTypes> = static_cast<int>(MsgTypes::ShowCredits);

/// Which handler of which receiver a phase gives one kind of message to.
struct MessageBinding {
    static void Describe(Fields<MessageBinding>& fields);

    MsgTypes type = MsgTypes::MiscEvt;
    Ref<NetworkMessageImplementor> implementor;
    std::string methodName;

    Callback<const NetworkMessage&> networkMessageDelegate;
};

/// A phase of the local-network path. It hears the messages that it has bindings for, from players who are online.
class NetworkServerState final : public ServerState {
public:
    static void Describe(Fields<NetworkServerState>& fields);

    void OnCreate() override;
    void Enable() override;
    void SendState() override;

private:
    void Dispatch(const MessageBinding& binding, const NetworkMessage& message) const;

    std::vector<MessageBinding> messageBindings;
};
