#pragma once

#include "controllers/DeviceConnection.h"
#include "controllers/protocol/AllAtOnceType.h"
#include "engine/scene/Component.h"

class GameState;

/// Runs a level at double speed while every player asks for it. One who asks alone is told on the screen that
/// everybody has to.
class FastForwardHandler final : public Component {
public:
    static void Describe(Fields<FastForwardHandler>& fields);

    void OnBegin() override;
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
    void OnVote(const DevicePtr& player, AllAtOnceType type, bool status);

    Ref<GameState> gameState;
    float minChangeInterval = 1;  // scaled seconds
    bool running = false;
    bool run = false;
    double lastChange = 0;
    float fwdTimer = 0;
    /// When somebody last began to ask, in real seconds; negative while nobody has since the last telling.
    double askedAt = -1;
    double toldAt = -1000;
    bool isTelling = false;
};
