#pragma once

#include "engine/scene/Component.h"

/// The pause menu of a level.
class PauseScreen final : public Component {
public:
    void RestartLevel();
    void GoToMenu();
};
