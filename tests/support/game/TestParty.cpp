/*
 * Drives a whole game for a test by running frames until some state is reached, and throws if most
 * of those waits run out. Construction boots the host to a waiting scene, opens it to players and
 * joins the phones; a level is then started through the session and run until play begins. The
 * remaining methods read the state of the level in play, so they need one to be loaded.
 */
#include "support/game/TestParty.h"

#include "controllers/ServerInputManager.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/effects/SceneFader.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "traps/Trap.h"

namespace {

const std::string kWaitingRoom = "fixtures/waiting_room";

}

TestParty::TestParty(Players players, WorldOptions options)
    : TestWorld("fixtures/boot_without_menu", std::move(options))
{
    // The host must have started before a phone joins. The count may be 0 to 6, as there are six
    // names to take from.
    RunUntilStarted();
    constexpr const char* kNames[] = {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay"};
    for (const char* name : std::span(kNames).first(static_cast<std::size_t>(players.count)))
        Join(name);
}

TestParty::TestParty(const std::string& level, Players players, WorldOptions options)
    : TestParty(players, std::move(options))
{
    StartLevel(level);
    RunUntilPlaying();
}

TestParty::~TestParty()
{
    // Called here, while the phones still exist, since members are destroyed only after this body.
    Quit();
}

void TestParty::RunUntilStarted()
{
    Require([] { return Scenes::active().name() == kWaitingRoom && !SceneFader::instance->isChangingScene(); },
            "the host to start");
    ServerInputManager::instance->MenuStarted();
}

void TestParty::Require(const std::function<bool()>& condition, std::string_view what, Duration limit)
{
    if (!RunUntil(condition, limit))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

TestPhone& TestParty::Join(std::string name)
{
    // A deque keeps references to its elements valid as more are added, so this one and those in a
    // Holder survive later joins.
    TestPhone& joined = phones.emplace_back(std::move(name));
    RunFrames(2);
    return joined;
}

void TestParty::SendFromAll(int id, const Json& members)
{
    for (TestPhone& each : phones)
        if (each.isConnected())
            each.Send(id, members);
}

void TestParty::StartLevel(const std::string& level)
{
    // The first world that lists the level wins, and its position there is the index: "b" in {"a",
    // "b"} starts level 1. A level in no world replaces the first world's whole list.
    for (const auto& world : GameProgression::instance->_allWorlds) {
        const auto& levels = world->worldBase->levels;
        if (const auto found = std::ranges::find(levels, level); found != levels.end())
            return Start(world, static_cast<int>(found - levels.begin()));
    }
    StartLevels({level});
}

void TestParty::StartLevels(std::vector<std::string> levels)
{
    const auto& first = GameProgression::instance->_allWorlds.front();
    first->worldBase->levels = std::move(levels);
    Start(first, 0);
}

void TestParty::Start(std::shared_ptr<WorldServer> world, int levelIdx)
{
    // Waiting for the old level to go as well keeps a restart from passing at once on the level
    // that is still loaded.
    const Ref<LevelCommon> previous = LevelCommon::Get();
    GameSession::instance->ZupletsSelected(std::move(world), levelIdx);
    Require([&] { return !previous && LevelCommon::Get(); }, "the level to load");
}

void TestParty::RunThroughSceneChange()
{
    // The start is awaited first, because before the change begins the second condition already
    // holds.
    Require([] { return SceneFader::instance->isChangingScene(); }, "a scene change");
    Require([] { return !SceneFader::instance->isChangingScene(); }, "the scene change to end");
}

void TestParty::RunUntilPlaying()
{
    Require([] { return !LevelCommon::gameState()->gameSubstates->IsInState<CameraTravelingSubstate>(); },
            "play to begin", 90s);
    // The phones have their controls by the end of the next frame.
    RunFrame();
}

bool TestParty::RunUntilResult(Duration limit)
{
    // Running out of time gives false here instead of throwing, so the caller must check it.
    if (!RunUntil([] { return GameSession::instance->levelStatus != LevelResult::Unresolved; }, limit))
        return false;
    // An advert may follow, which is over at once.
    RunFrames(4);
    return true;
}

Holder TestParty::HolderOf(std::string_view trap)
{
    return HolderOf(Get<Trap>(trap), trap);
}

Holder TestParty::HolderOf(const Trap& held, std::string_view name)
{
    const DevicePtr device = held.holder();
    // A trap without a holder matches no phone and ends in the exception below.
    const auto found =
        std::ranges::find_if(phones, [&](const TestPhone& each) { return device && each.uid() == device->uid; });
    if (found == phones.end())
        throw std::runtime_error(fmt::format("nobody holds \"{}\"", name));
    return {*found, held.controlIndex};
}

PlayingSubstate& TestParty::playing() const
{
    return *LevelCommon::playingSubstate();
}

std::vector<Ref<ZupletPS4>> TestParty::Walkers() const
{
    return LevelCommon::gameState()->zupletsInGameManager->GetAllZupletsInState(ZupletInGameState::Spawned);
}

ZupletPS4& TestParty::FirstWalker()
{
    Require([this] { return !Walkers().empty(); }, "a Zuplet to come out");
    return *Walkers().front();
}

int TestParty::Rescued() const
{
    return playing().numRescuedZuplets();
}

int TestParty::Dead() const
{
    return playing().numDeadZuplets();
}

std::function<bool()> TestParty::ZupletNear(std::string_view object, float distance) const
{
    // The object is looked up once, now, while the walkers are listed afresh at each call. The
    // condition keeps a pointer to this party, so it must not outlive it.
    return [this, place = Ref<SceneObject>(Object(object)), distance] {
        return std::ranges::any_of(Walkers(), [&](const Ref<ZupletPS4>& zuplet) {
            return Distance(zuplet->position(), place->position()) <= distance;
        });
    };
}
