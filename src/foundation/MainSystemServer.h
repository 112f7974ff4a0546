#pragma once

#include "foundation/MainSystem.h"

/// The host's service root.
class MainSystemServer final : public MainSystem {
public:
    /// `MainSystem::instance` as this class.
    static Ref<MainSystemServer> server() { return instance.As<MainSystemServer>(); }

    /// Pauses the game when nobody is at the host.
    void CheckFocus();

    /// Players look at the television and not at the window manager, so the host counts as focused throughout.
    bool focus = true;
};
