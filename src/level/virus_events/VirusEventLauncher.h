#pragma once

#include "engine/scene/Component.h"

/// A virus's anger meter, which throws an event at the players once it is full.
class VirusEventLauncher final : public Component {
public:
    float angryLevel = 0;
    bool canGetAngry = true;
    /// Another virus is the one that builds up anger.
    bool bStopGetAngry = false;
    Event<> onVirusEventStartEvent;
};
