#pragma once

#include "engine/scene/Component.h"

class GameState;

/// Runs a level at double speed while every player asks for it.
class FastForwardHandler final : public Component {
public:
    static void Describe(Fields<FastForwardHandler>& fields);

    void OnFrame() override;
    void OnDestroyed() override;

    /// Only a request: the speed follows once `minChangeInterval` allows it.
    void TimeFaster(bool faster) { run = faster; }
    bool CanRun() const;
    void ChangeSpeed(bool faster);
    bool isRunning() const { return running; }

    /// Every frame while double speed is asked for, with the real seconds since it first was.
    Event<float> onFastForwardPresedDelegate;

private:
    static void SetGameSpeed(bool faster);

    Ref<GameState> gameState;
    float minChangeInterval = 1;  // scaled seconds
    bool running = false;
    bool run = false;
    double lastChange = 0;
    float fwdTimer = 0;
};
