#pragma once

#include "frontend/overlays/SimplePauseScreen.h"

class PauseScreen;

/// A level's overlay: the pause menu, and the screen that waits for players who have dropped out.
class ZupletsPause final : public SimplePauseScreen {
public:
    Ref<PauseScreen> pauseScreen;
};
