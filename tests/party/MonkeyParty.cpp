/*
 * Lets a crowd of guests loose on the host and throws as soon as one of its rules is broken. The
 * scripts boil down to Step, by way of RunSpell for a fixed time or RunCalmlyUntil for a
 * condition. In a step the guests act, a solution is started if a level needs one, the frame runs,
 * and then Observe and the checks look at the outcome. Observe raises isTurningPoint, which
 * Carouse and MoveOn wait for. The wish tells well-behaved guests where to go, so it is set before
 * calm play.
 */
#include "party/MonkeyParty.h"

#include "controllers/phases/ServerState.h"
#include "controllers/phases/ServerStates.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/MenuParty.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "level/LevelCommon.h"
#include "level/substates/PlayingSubstate.h"
#include "phonelink/Client.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/game/Solution.h"
#include "traps/Trap.h"

namespace {

constexpr const char* kNames[] = {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay", "Gus", "Hal", "Ida"};
// Lower than the nine names, so that ComeOrGo has newcomers left to bring in.
constexpr int kMostPhones = 6;
/// Enough to sit out a whole level, its rewards and the credits.
constexpr Duration kPatience = 10min;

ServerInputManager& Hub()
{
    return *ServerInputManager::instance;
}

bool IsPhase(const Ref<ServerState>& phase)
{
    return Hub().states->currentState == phase;
}

// Without a pause screen there is no vote.
bool IsVoteUp()
{
    return SimplePauseScreen::instance && SimplePauseScreen::instance->IsDisconnectionScreenShowing();
}

bool IsFading()
{
    return SceneFader::instance->isChangingScene();
}

bool HasFreeSoundChannel()
{
    const auto channels =
        Scenes::FindObject("SfxAudioSources", Search::All)->GetComponentsInChildren<SoundSource>(Search::All);
    return std::ranges::any_of(channels, [](const Ref<SoundSource>& channel) { return !channel->isPlaying(); });
}

// The phase is tested first, so the substate is asked for only while playing.
bool IsInPlay()
{
    return IsPhase(Hub().states->playing) && LevelCommon::currentSubstate().As<PlayingSubstate>();
}

// Throws a runtime_error, which the tests catch and print together with Report.
void Demand(bool condition, std::string_view rule)
{
    if (!condition)
        throw std::runtime_error(fmt::format("It should hold that {}", rule));
}

}  // namespace

const MonkeyParty::Mood MonkeyParty::kCalm{.behave = 2};
// Rates are per guest and second: here about twenty widget messages, and one coming or going in
// two seconds.
const MonkeyParty::Mood MonkeyParty::kWild{.behave = 2, .mash = 20, .fiddle = 1, .rubbish = 5, .comeOrGo = 0.5f};

// The inverted seed gives the guests a stream of their own, apart from the one the base class
// gets. The hour follows the seed as well: seed 30 starts at 6.
MonkeyParty::MonkeyParty(std::uint64_t seed, Progress progress, Tally& tally)
    : TestParty(FirstScene{"boot"}, {.seed = seed, .localHour = static_cast<int>(seed % 24)}), random(~seed),
      tally(tally)
{
    // In a frenzy the guests press many times faster than people can, and the sounds that find every channel busy are
    // left out with an error. In calm play a channel must be free.
    AllowError("not enough sfx channels");
    for (const char* name : kNames) {
        // The guest keeps references to its phone and to the stream, so phones must not move its
        // elements as it grows. The third and later phones leave at once, and the party begins
        // with two.
        guests.emplace_back(phones.emplace_back(name), random);
        if (phones.size() > 2)
            phones.back().Leave();
    }
    // The solution looks for whoever holds a trap, so it has to end as soon as a message has cost somebody the seat.
    Engine::Get<phonelink::Client>().onMessage.Subscribe([this](int, const Json&) {
        if (solution && IsPhase(Hub().states->loading))
            solution->object().SetActive(false);
    });
    // The wish is still the default here, the first level of the first world.
    while (!IsFading())
        Step(kWild);
    if (progress == Progress::AllButTheCredits)
        GiveProgress();
}

void MonkeyParty::GiveProgress()
{
    GameProgression& progression = *GameProgression::instance;
    for (const auto& world : progression._allWorlds) {
        const World& base = *world->worldBase;
        for (int level = 0; level < world->numLevels(); ++level)
            progression.UpdateLevelStatus(base, level, 1, 1, GameProgression::kNumSeedsPerLevel);
        // One short of full, which leaves the last step to be made in play.
        std::ranges::fill(SaveHandler::instance->GetWorldStatus(base)->stickers, GameProgression::kFullSticker - 1);
    }
    // Sometimes the island is full, so that a newborn takes another's place.
    for (int born = random.Range(0, GameProgression::k_MaxZuplets); born > 0; --born)
        progression.RewardNewZuplet(static_cast<ZupletShape>(born % kZupletShapeCount), ZupletFamilySubType::Move);
    SaveHandler::instance->saveData().userStats.firstTimePlaying = false;
}

// Four rounds in ten are calm play with a wild end, one is heavy mashing, two follow an upheaval,
// and three have a random mood. The time is checked between rounds, so the last one may run over.
void MonkeyParty::Carouse(Duration duration)
{
    for (const double end = Time::unscaledNow() + duration.count(); Time::unscaledNow() < end;) {
        MakeAWish();
        const int roll = random.Range(0, 10);
        if (roll < 4) {
            // Good play, so that levels get won, until some turning point sets the guests off again.
            while (numConnected() < 2)
                ComeOrGo(phones[random.Next() % phones.size()]);
            // The die is rolled only at a turning point, and each has one chance in eight to end
            // the calm. Running into the limit is fine, so the result is not used.
            RunCalmlyUntil([this] { return isTurningPoint && random.Range(0, 8) == 0; }, 150s);
            RunSpell(Duration(random.Range(0.0f, 3.0f)), RandomMood());
        } else if (roll < 5) {
            RunSpell(Duration(random.Range(10.0f, 60.0f)), {.behave = 2, .mash = 30, .rubbish = 0.2f});
        } else if (roll < 7) {
            RandomUpheaval();
            // Afterwards the guests either behave or do nothing at all, each half the time.
            RunSpell(Duration(random.Range(0.0f, 8.0f)), {.behave = random.Range(0, 2) * 2.0f});
        } else {
            RunSpell(Duration(random.Range(1.0f, 20.0f)), RandomMood());
        }
    }
}

void MonkeyParty::Riot(Duration duration)
{
    // The first half works widgets only; buttons, rubbish, comings and goings wait for the second.
    RunSpell(duration / 2, {.mash = kWild.mash});
    RunSpell(duration / 2, kWild);
}

bool MonkeyParty::HandOverToTwo()
{
    const int count = static_cast<int>(phones.size());
    const int first = random.Range(0, count);
    // The step is at least 1 and less than count, so the two differ: of nine phones, first 7 and
    // step 4 give 11 % 9 = 2.
    const int second = (first + random.Range(1, count)) % count;
    for (int index = 0; index < count; ++index)
        if (index != first && index != second)
            phone(index).Leave();
        else if (!phone(index).isConnected())
            phone(index).Join();
    ++tally["hand-over"];
    MakeAWish();
    // Gives the host a few frames to notice who left and who came, before the level that was
    // running could pass for a new one.
    RunSpell(0.1s, {});
    return RunCalmlyUntil([this] { return IsLevelUnderWay(); }, kPatience);
}

// Accepts whatever level gets under way first. If it is the wrong one, the master pauses and
// exits, and from the menu the wish leads on. After three tries, or one that runs out of patience,
// it gives up.
bool MonkeyParty::GoTo(LevelChoice level)
{
    wish = level;
    const std::string scene = GameProgression::instance->_allWorlds.at(level.world)->worldBase->levels.at(level.level);
    for (int attempt = 0; attempt < 3 && PlayOnUntil(""); ++attempt) {
        if (Scenes::active().name() == scene)
            return true;
        for (const int id : {msg::kPause, msg::kExit}) {
            // Looked up for each message, since the host may have named another master in between.
            const auto master = std::ranges::find(phones, Hub().masterDeviceId, &TestPhone::uid);
            master->Send(id);
            RunSpell(0.1s, {});
        }
    }
    return false;
}

// An empty name stands for any level that is under way.
bool MonkeyParty::PlayOnUntil(const std::string& scene)
{
    return RunCalmlyUntil([&] { return scene.empty() ? IsLevelUnderWay() : Scenes::active().name() == scene; },
                          kPatience);
}

void MonkeyParty::MoveOn()
{
    for (int index = 0; index < std::ssize(phones); ++index)
        if (phone(index).isConnected() != (index < 2))
            ComeOrGo(phone(index));
    MakeAWish();
    // RunCalmlyUntil tests its condition before the first frame, and the flag may still be set
    // from an earlier one. This step renews it.
    Step(kCalm);
    RunCalmlyUntil([this] { return isTurningPoint; }, 10s);
}

// Goes by unscaled time, because the scaled clock stands still during a pause or a vote.
void MonkeyParty::RunSpell(Duration duration, const Mood& mood)
{
    for (const double end = Time::unscaledNow() + duration.count(); Time::unscaledNow() < end;)
        Step(mood);
}

// True at once, without a frame, if the condition already holds. The start is handed to the sound
// check, which needs to know how long the calm has lasted.
bool MonkeyParty::RunCalmlyUntil(const std::function<bool()>& condition, Duration limit)
{
    const double start = Time::unscaledNow();
    for (const double end = start + limit.count(); !condition(); Step(kCalm)) {
        if (Time::unscaledNow() >= end)
            return false;
        if (frame % 30 == 0)
            CheckSoundChannels(start);
    }
    return true;
}

MonkeyParty::Mood MonkeyParty::RandomMood()
{
    // Each kind of mischief is absent, rare, or so thick that several things happen in one frame.
    const auto scaled = [this](float usual) {
        // A usual rate of 20 becomes 0, 4, 20 or 200 a second, and each kind of mischief draws its
        // own factor.
        constexpr float kFactors[] = {0, 0.2f, 1, 10};
        return usual * kFactors[random.Next() % std::size(kFactors)];
    };
    // By position, so the order must be that of the fields in Mood. Braces also fix the order of
    // the draws.
    return {scaled(kWild.behave), scaled(kWild.mash), scaled(kWild.fiddle), scaled(kWild.rubbish),
            scaled(kWild.comeOrGo)};
}

// Everybody leaves, everybody presses pause within one frame, one phone reloads, or one comes or
// goes. The reload does nothing if the chosen phone is away.
void MonkeyParty::RandomUpheaval()
{
    TestPhone& somebody = phones[random.Next() % phones.size()];
    switch (random.Range(0, 4)) {
    case 0: std::ranges::for_each(phones, &TestPhone::Leave); break;
    case 1: SendFromAll(msg::kPause); break;
    case 2:
        if (somebody.isConnected())
            somebody.Join();  // the page is reloaded
        break;
    default: ComeOrGo(somebody);
    }
}

void MonkeyParty::MakeAWish()
{
    const GameProgression& progression = *GameProgression::instance;
    std::vector<LevelChoice> reached;
    for (int world = 0; world < std::ssize(progression._allWorlds); ++world) {
        const World& base = *progression._allWorlds[world]->worldBase;
        // Open are the first level of an unlocked world and each level whose forerunner was
        // played: after levels 0 and 1, the choice is 0, 1 or 2.
        for (int level = 0; level < std::ssize(base.levels) && progression.IsWorldUnlocked(base); ++level)
            if (level == 0 || progression.LevelWasPlayed(base, level - 1))
                reached.push_back({world, level});
    }
    // At least one world must be unlocked, or there is nothing to choose from.
    wish = reached.at(random.Next() % reached.size());
}

// The order matters: what the guests send comes before the frame, and Observe comes after it, so
// that a caller's condition sees the turning points of this very frame.
void MonkeyParty::Step(const Mood& mood)
{
    for (Guest& guest : guests)
        Act(guest, mood);
    KeepSolutionPlaying();
    // Now and then the host stalls.
    RunFrame(random.Range(0, 2000) == 0 ? random.Range(0.0f, 0.5f) : kFrame);
    Observe();
    CheckSeats();
    CheckScreens();
    // These walk through every body and camera, so they run only in each thirtieth frame.
    if (++frame % 30 == 0)
        CheckPoses();
}

// Each act has its own roll, so a guest may do several in one frame, but each at most once. Coming
// and going is first: whoever leaves does nothing more, and whoever joins may act at once.
void MonkeyParty::Act(Guest& guest, const Mood& mood)
{
    guest.phone.TakeIds();
    if (Happens(mood.comeOrGo))
        ComeOrGo(guest.phone);
    if (!guest.phone.isConnected())
        return;
    if (Happens(mood.behave))
        guest.Behave(wish);
    if (Happens(mood.mash))
        guest.Mash();
    if (Happens(mood.fiddle))
        guest.Fiddle();
    // A second roll at the same rate, so a fiddle of 1 means about one fitting press and one
    // arbitrary press a second.
    if (Happens(mood.fiddle))
        guest.PressAnything();
    if (Happens(mood.rubbish))
        guest.SendRubbish();
}

// With six phones connected, one that is away stays away.
void MonkeyParty::ComeOrGo(TestPhone& phone)
{
    if (phone.isConnected())
        phone.Leave();
    else if (numConnected() < kMostPhones)
        phone.Join();
}

int MonkeyParty::numConnected() const
{
    return static_cast<int>(std::ranges::count_if(phones, &TestPhone::isConnected));
}

void MonkeyParty::KeepSolutionPlaying()
{
    // Behave has no press for the controls, so calm play relies on the solution to work the traps.
    // It is started once for a level, not in every frame.
    if (!IsInPlay() || solvedLevel == LevelCommon::Get().As<Component>())
        return;
    // Noted before the players are counted, so a level that began with too few is not tried again.
    solvedLevel = LevelCommon::Get();
    // One player cannot hold all four controls.
    if (Hub().numActivePlayers() >= ServerInputManager::k_MinPlayersToStart)
        solution = Solution::Play(*this, {});
}

void MonkeyParty::Observe()
{
    isTurningPoint = false;
    const auto watch = [this](const std::string& topic, const std::string& value) {
        // Stores the new value and goes on only if it is news. When a vote ends, the empty value
        // is stored without being counted, so the next "shown" counts again.
        if (std::exchange(seen[topic], value) == value || value.empty())
            return;
        isTurningPoint = true;
        // The test for reached scenes looks up these keys, such as "scene Credits".
        ++tally[topic + " " + value];
        Log::Info("[MONKEY] {}", Report());
    };
    // Outside a level there may be no LevelCommon to ask.
    const auto substate = LevelCommon::instance ? LevelCommon::currentSubstate() : nullptr;
    const LevelResult result = GameSession::instance->levelStatus;
    watch("scene", Scenes::active().name());
    watch("phase", Hub().states->currentState->name());
    watch("level", substate ? substate->name() : "");
    watch("vote", IsVoteUp() ? "shown" : "");
    // Both states have a name, so the start and the end of a fade are turning points.
    watch("fade", IsFading() ? "begun" : "ended");
    watch("result", result == LevelResult::Completed ? "won" : result == LevelResult::Failed ? "lost" : "");
}

// Checks both directions: a player sits at the index that he carries, and a taken seat belongs to
// a player or a late joiner. An empty seat is null.
void MonkeyParty::CheckSeats() const
{
    const ServerInputManager& hub = Hub();
    for (const DevicePtr& player : hub.players())
        Demand(hub.sortedConnections.at(player->playerIndex) == player, "every player has a seat");
    for (const DevicePtr& seated : hub.sortedConnections)
        Demand(!seated || hub.IsPlayer(*seated) || hub.IsLateJoiner(*seated), "no seat is taken by a ghost");
    for (const DevicePtr& device : hub.onlineDevices())
        Demand(hub.IsPlayer(*device), "whoever is online is a player");
}

void MonkeyParty::CheckScreens()
{
    const ServerStates& states = *Hub().states;
    const auto fits = [&](const TestPhone& phone) {
        if (!phone.isConnected())
            return true;
        // A queued phone should show the waiting screen, but is excused during a pause and while
        // loading.
        if (Hub().queuedConnections.contains(phone.uid()))
            return phone.screen() == msg::kWait || states.isPaused() || IsPhase(states.loading);
        // The host does not count this phone among its devices, so there is no screen to expect.
        if (!Hub().connectedDevices.contains(phone.uid()))
            return true;
        // Holds both ways: no phone may miss a pause, and none may still show one that is over.
        if (states.isPaused() != (phone.screen() == msg::kPaused))
            return false;
        if (IsVoteUp() && !IsPhase(states.loading))
            return phone.screen() == msg::kVoteScreen;
        return !IsPhase(states.playing) || !Hub().isNobodyOffline() || phone.screen() == msg::kControls;
    };
    // The clock must stand still exactly when there is a pause or a vote. During a fade it is not
    // judged.
    const bool isTimeRight = IsFading() || (Time::scale() == 0) == (states.isPaused() || IsVoteUp());
    // Screens follow the host with some delay, so only thirty wrong frames in a row break the
    // rule; a single right one starts the count again.
    framesWithWrongScreen = isTimeRight && std::ranges::all_of(phones, fits) ? 0 : framesWithWrongScreen + 1;
    Demand(framesWithWrongScreen < 30, "the clock and the phones' screens go with the host's phase");
}

void MonkeyParty::CheckPoses() const
{
    const auto check = [](const Component& component) {
        constexpr float kFarAway = 1e6f;
        // Written so that a NaN fails too.
        if (!(Distance(component.position(), Vec3()) < kFarAway && Distance(component.object().up(), Vec3()) < 2))
            Demand(false, component.DebugName() + " is somewhere in the world");
    };
    for (const auto& body : Scenes::FindAll<RigidBody>())
        check(*body);
    for (const auto& camera : Scenes::FindAll<Camera>())
        check(*camera);
}

void MonkeyParty::CheckSoundChannels(double calmSince) const
{
    // The longest of the sounds that a press sets off is over by then.
    constexpr double kCalmDown = 5;
    // The first five seconds of calm are not judged, since sounds from the frenzy before may still
    // fill the channels.
    if (Time::unscaledNow() - calmSince > kCalmDown)
        Demand(HasFreeSoundChannel(), "a sound channel is free after a while of calm play");
}

// Stricter than IsInPlay: the fade is over, the clock runs, nobody is offline and there are enough
// players to go on.
bool MonkeyParty::IsLevelUnderWay() const
{
    return IsInPlay() && !IsFading() && Time::scale() > 0 && Hub().isNobodyOffline() &&
           Hub().numActivePlayers() >= ServerInputManager::k_MinPlayersToStart;
}

std::string MonkeyParty::Report() const
{
    const ServerInputManager& hub = Hub();
    std::string report = fmt::format("{:.2f} s, {}{}, phase {}, speed {}{}:", Time::unscaledNow(),
                                     Scenes::active().name(), IsFading() ? " (fading)" : "",
                                     hub.states->currentState->name(), Time::scale(), IsVoteUp() ? ", vote up" : "");
    for (std::size_t i = 0; i < phones.size(); ++i) {
        const TestPhone& phone = phones[i];
        // The first match counts, so the master is named as such even if listed among the players.
        const char* role = phone.uid() == hub.masterDeviceId             ? "master"
                           : hub.deviceConnections.contains(phone.uid()) ? "player"
                           : hub.queuedConnections.contains(phone.uid()) ? "late"
                                                                         : "guest";
        // A phone that is away appears only while the host still lists its connection. The index
        // fits kNames because the phones were made in that order.
        if (phone.isConnected())
            report += fmt::format(" {} ({}) on {};", kNames[i], role, phone.screen());
        else if (hub.deviceConnections.contains(phone.uid()))
            report += fmt::format(" {} ({}) away;", kNames[i], role);
    }
    return report;
}
