#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class UiGroup;

/// Plays the story video over the menu.
class ZupletsVideo : public Component {
public:
    Event<> onVideoStartedFadeOutEvent;
    Event<> onVideoFinishedEvent;
    Ref<UiGroup> videoCanvasGroup;
    /// It was skipped.
    bool _wasInterrupted = false;
};
