#pragma once

#include "controllers/phases/InputReceiver.h"

#include <map>

class DeviceConnection;
struct NetworkMessage;

/// A receiver whose handlers a phase can bind to messages from the local network.
class NetworkMessageImplementor : public InputReceiver {
public:
    using Handler = Callback<const NetworkMessage&>;
    using Handlers = std::map<std::string_view, Handler>;

    /// By the names under which bindings ask for them. A handler may throw `MalformedMessage`.
    virtual Handlers messageHandlers() = 0;

protected:
    /// For a message that is heard and has no effect.
    void Ignore() {}
    /// That handler, deaf to everybody but the master.
    Handler MasterOnly(Handler handler);
    /// A phase passes on only what comes from a player who is online.
    const DeviceConnection& SenderOf(const NetworkMessage& message) const;
};
