#pragma once

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "frontend/StateHandler.h"
#include "phonelink/Client.h"
#include "support/TestPhone.h"
#include "support/TestWorld.h"
#include "traps/controls/LevelControls.h"

#include <gmock/gmock.h>

enum class Phase { Intro, Menu, Selection, Loading, Playing, Ending, Reward };

/// The host's controller services with no scene around them, and two players: Ann, the master, and Bob.
/// In play Ann holds control 0 and Bob control 1.
struct TwoPlayerHub {
    struct Menu final : Tracked, StateHandler {
        Json GetState() override { return {{"page", 1}}; }
        void SetState(const Json&) override {}
    };

    explicit TwoPlayerHub(Phase phase)
    {
        hub.stateHandler = &menu;
        world.RunFrames(3);
        Enter(phase);
        Settle();
    }

    void Enter(Phase phase)
    {
        switch (phase) {
        case Phase::Intro: break;
        case Phase::Menu: hub.MenuStarted(); break;
        case Phase::Selection: hub.WorldSelected(); break;
        case Phase::Loading: hub.LoadingGame(); break;
        case Phase::Ending: hub.EndLevel(); break;
        case Phase::Reward: hub.ReceivingReward(); break;
        case Phase::Playing:
            hub.LevelStarted(world.Get<LevelControls>());
            for (const DevicePtr& player : hub.players())
                player->AddRole({player->playerIndex, WidgetType::Tap});
            break;
        }
    }

    /// Lets everything under way arrive, and forgets what the phones were sent.
    void Settle()
    {
        world.RunFrames(2);
        ann.TakeIds();
        bob.TakeIds();
    }

    DeviceConnection& SessionOf(const TestPhone& phone) const { return *hub.deviceConnections.at(phone.uid()); }

    TestWorld world{"fixtures/controllers/services"};
    phonelink::Client& link = Engine::Get<phonelink::Client>();
    ServerInputManager& hub = *ServerInputManager::instance;
    Menu menu;
    TestPhone ann{"Ann"};
    TestPhone bob{"Bob"};
};
