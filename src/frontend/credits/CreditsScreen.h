#pragma once

#include "engine/core/Event.h"
#include "frontend/overlays/SimpleUIScreen.h"

/// The settings overlay's credits.
class CreditsScreen final : public SimpleUIScreen {
public:
    void OnActivate() override
    {
        SimpleUIScreen::OnActivate();
        onCreditsShownDelegate();
    }

    void OnDeactivate() override
    {
        SimpleUIScreen::OnDeactivate();
        onCreditsHiddenDelegate();
    }

    Event<> onCreditsShownDelegate;
    Event<> onCreditsHiddenDelegate;
};
