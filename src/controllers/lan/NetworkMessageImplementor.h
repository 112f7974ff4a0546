#pragma once

#include "controllers/phases/InputReceiver.h"

struct NetworkMessage;

/// A receiver whose handlers a phase can bind to messages from the local network.
class NetworkMessageImplementor : public InputReceiver {};
