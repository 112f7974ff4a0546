// What the companion application may send that has no effect on the host.
#pragma once

#include "controllers/lan/NetworkMessageImplementor.h"

/// The menu's offer to become the master.
class MainMenuMasterAccepter final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;
};

/// The same offer during the creature selection.
class SelectingZupletMasterAccepter final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;
};

/// Browsing, dressing and confirming a creature.
class ZupletSelection final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;
};

/// Dancing while a scene loads.
class LoadingInputReceiver final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;
};

/// The vote to go on without the missing players.
class PlayerDisconnectedInput final : public NetworkMessageImplementor {
public:
    Handlers messageHandlers() override;
};
