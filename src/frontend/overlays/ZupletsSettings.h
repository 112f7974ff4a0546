#pragma once

#include "frontend/overlays/SimplePauseScreen.h"

/// The menu scene's overlay: sound, help and credits.
class ZupletsSettings final : public SimplePauseScreen {
public:
    void CreditsSelected();
};
