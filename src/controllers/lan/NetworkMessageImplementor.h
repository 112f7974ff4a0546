#pragma once

#include "controllers/phases/InputReceiver.h"

#include <map>

struct NetworkMessage;

/// A receiver whose handlers a phase can bind to messages from the local network.
class NetworkMessageImplementor : public InputReceiver {
public:
    using Handlers = std::map<std::string_view, Callback<const NetworkMessage&>>;

    /// By the names under which bindings ask for them. A handler may throw `MalformedMessage`.
    virtual Handlers messageHandlers() = 0;

protected:
    /// For a message that is heard and has no effect.
    void Ignore() {}
};
