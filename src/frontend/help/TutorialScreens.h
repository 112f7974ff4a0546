#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The help pages of the settings overlay.
class TutorialScreens final : public Component {
public:
    Event<> onTutorialClosed;
};
