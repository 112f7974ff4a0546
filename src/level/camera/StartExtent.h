#pragma once

#include "engine/scene/Component.h"

class GameState;
class RailCamera;

/// Keeps a start tube in view while Zuplets are still to come.
class StartExtent final : public Component {
public:
    void OnCreate() override;
    void OnBegin() override;

private:
    void Follow();
    void OnZupletSpawned();

    Ref<RailCamera> railCamera;
    Ref<GameState> gameState;
};
