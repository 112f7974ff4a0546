#pragma once

#include "foundation/AsyncUtils.h"
#include "foundation/MainSystem.h"
#include "foundation/effects/EffectsManager.h"
#include "support/TestWorld.h"

/// A world with the foundation's services up, and past the load of the loading screen.
class ServiceWorld : public TestWorld {
public:
    explicit ServiceWorld(WorldOptions options = {}) : TestWorld("fixtures/foundation_services", std::move(options))
    {
        RunFrames(3);
    }

    AsyncUtils& async() const { return *MainSystem::asyncUtils(); }
    EffectsManager& effects() const { return *MainSystem::effectsManager(); }
};
