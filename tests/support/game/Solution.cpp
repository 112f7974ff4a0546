#include "support/game/Solution.h"

#include "controllers/ServerInputManager.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/scene/References.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/ZupletsInGameManager.h"
#include "support/PhoneSide.h"
#include "traps/Trap.h"
#include "traps/flow/TrapArrow.h"

#include <numeric>

namespace {

constexpr int kSpin = 53, kSlide = 54, kTap = 56, kTurn = 98, kJolt = 99;
/// The page reports a held widget this often, in seconds.
constexpr float kReportInterval = 1.0f / 30;
constexpr float kTapLength = 0.08f;
constexpr int kJoltStrength = 50;
/// Seconds in which a player sees that a trap of theirs moved when it should not have.
constexpr float kReaction = 1.0f;
/// How far a stray touch pulls a spring: enough for a hop, not for a throw.
constexpr float kStrayPull = 0.25f;
constexpr float kStraySpin = 45;  // degrees

/// The traps that form one control.
std::vector<Ref<Trap>> TrapsOf(int control)
{
    std::vector<Ref<Trap>> traps;
    for (const auto& trap : Scenes::FindAll<Trap>())
        if (trap->IsTrapEnabled() && trap->controlIndex == control)
            traps.push_back(trap);
    return traps;
}

bool CanChange(const std::vector<Ref<Trap>>& traps)
{
    return std::ranges::all_of(traps, [](const auto& trap) { return trap->canChangeState(); });
}

/// How many taps bring the control round to where it was: an arrow turns through its branches, the rest flip, and a
/// control that works both is round again only once every one of its traps is.
int WaysOf(const std::vector<Ref<Trap>>& traps)
{
    int ways = 1;
    for (const auto& trap : traps) {
        const auto arrow = trap.As<TrapArrow>();
        ways = std::lcm(ways, arrow ? std::max(1, arrow->wayCount()) : 2);
    }
    return ways;
}

}  // namespace

Solution& Solution::Play(TestParty& party, Handicap handicap)
{
    Solution& solution = *SceneObject::Create("Solution")->AddComponent<Solution>();
    solution.party = &party;
    solution.handicap = handicap;
    const DataNode scripts = Content::Data("scenes/" + Scenes::active().name() + ".solution");
    for (const DataNode& script : scripts.items())
        solution.StartRoutine(solution.RunSteps(script));
    for (const Stray& stray : handicap.strays)
        solution.StartRoutine(solution.Slip(stray));
    return solution;
}

void Solution::OnFrame()
{
    const PhoneSide phone;
    for (; !inFlight.empty() && inFlight.front().arrival <= Time::unscaledNow(); inFlight.pop_front())
        Deliver(inFlight.front());
}

void Solution::Deliver(const Letter& letter)
{
    const int control = letter.holder.control;
    if (letter.id == kTap && letter.members.value("justPressed", false) && slipping.contains(control)) {
        const bool isTaken = CanChange(TrapsOf(control));
        // A tap made on seeing the trap as it should not be puts it right, whatever the stray did before it.
        if (letter.isSeen && isTaken)
            offBy[control] = 0;
        else if (letter.isStray == isTaken)
            ++offBy[control];
    }
    letter.holder.Send(letter.id, letter.members);
}

void Solution::Send(const DataNode& trap, int id, Json members, bool isSeen)
{
    // A held control reports many times a second, and a search of the scene by name would count against the game in
    // the benchmarks.
    const std::string& name = trap.text();
    auto known = std::ranges::find(traps, name, &std::pair<std::string, Ref<Trap>>::first);
    if (known == traps.end() || !known->second) {
        const Ref<Trap> found = &party->Get<Trap>(name);
        if (known == traps.end())
            known = traps.insert(traps.end(), {name, found});
        else
            known->second = found;
    }
    Send(party->HolderOf(*known->second, name), id, std::move(members), false, isSeen);
}

void Solution::Send(const Holder& holder, int id, Json members, bool isStray, bool isSeen)
{
    if (holder.control == handicap.idleControl)
        return;
    // When one phone lags alone, its letters are overtaken by the others', so they are kept in order of arrival.
    const double arrival = Time::unscaledNow() + LagOf(holder);
    const auto later = std::ranges::upper_bound(inFlight, arrival, {}, &Letter::arrival);
    inFlight.insert(later, {arrival, holder, id, std::move(members), isStray, isSeen});
}

float Solution::LagOf(const Holder& holder) const
{
    if (!handicap.lateControl)
        return handicap.lag;
    const auto traps = Scenes::FindAll<Trap>();
    const auto late = std::ranges::find_if(traps, [&](const auto& trap) {
        return trap->controlIndex == *handicap.lateControl && trap->holder() &&
               trap->holder()->uid == holder.phone.uid();
    });
    return late != traps.end() ? handicap.lag : 0;
}

void Solution::SlipNow(int control)
{
    StartRoutine(Slip({control, 0}));
}

Routine Solution::RunSteps(DataNode steps)
{
    for (const DataNode& step : steps.items())
        co_await RunStep(step);
}

Routine Solution::RunStep(DataNode step)
{
    if (step["repeat"]) {
        step.AllowOnly({"repeat", "steps"});
        for (int left = step["repeat"].As<int>(); left > 0; --left)
            co_await RunSteps(step.Require("steps"));
    } else if (step["wait"]) {
        co_await Seconds(step["wait"].As<float>());
    } else if (step["tap"] || step["press"] || step["release"]) {
        co_await Tap(step);
    } else if (step["spin"]) {
        co_await Spin(step);
    } else if (step["pull"]) {
        co_await Pull(step);
    } else if (const DataNode trap = step["turn"] ? step["turn"] : step["shake"]) {
        const PhoneSide phone;
        step.AllowOnly({"turn", "shake", "direction"});
        Begin(trap);
        if (step["turn"])
            Send(trap, kTurn, {{"direction", step.Get("direction", 1)}});
        Send(trap, kJolt, {{"angularVelocityAverage", kJoltStrength}});
    } else {
        Condition until(step["until"] ? step["until"] : step);
        while (!Holds(until))
            co_await NextFrame();
    }
}

Routine Solution::Tap(DataNode step)
{
    step.AllowOnly({"tap", "press", "release", "if"});
    const DataNode trap = step.entries().front().value;
    // A tap made only if the trap is seen to need it: the player has looked, and so a stray tap of theirs before it
    // needs no more putting back, whether it is made or not.
    Condition seen(step["if"]);
    if (seen.node && !Holds(seen)) {
        offBy[party->Get<Trap>(trap.text()).controlIndex] = 0;
        co_return;
    }
    // No scope of the phone's may last over a wait, while the host's frames go on.
    if (const PhoneSide phone; !step["release"]) {
        Begin(trap);
        Send(trap, kTap, {{"status", true}, {"justPressed", true}}, bool(seen.node));
    }
    if (step["tap"])
        co_await Seconds(kTapLength);
    if (const PhoneSide phone; !step["press"])
        Send(trap, kTap, {{"status", false}, {"justPressed", false}});
}

Routine Solution::Spin(DataNode step)
{
    step.AllowOnly({"spin", "speed", "for", "until"});
    const DataNode trap = step["spin"];
    const auto report = [&](bool isPressed, float delta) {
        const PhoneSide phone;
        Send(trap, kSpin, {{"timestamp", Time::unscaledNow()}, {"pressed", isPressed}, {"delta", delta}});
    };
    Begin(trap);
    report(true, 0);
    const double end = Time::now() + step.Get("for", 60.0);
    Condition until(step["until"]);
    while (Time::now() < end && !(until.node && Holds(until))) {
        co_await Seconds(kReportInterval);
        report(true, step.Get("speed", 360.0f) * kReportInterval);
    }
    co_await Seconds(kReportInterval);
    report(false, 0);
}

Routine Solution::Pull(DataNode step)
{
    step.AllowOnly({"pull", "to", "until"});
    const DataNode trap = step["pull"];
    const auto report = [&](float compression, bool isFirst, bool isLast) {
        const PhoneSide phone;
        Send(trap, kSlide,
             {{"pressing", !isLast}, {"justPressed", isFirst}, {"justReleased", isLast}, {"compression", compression}});
    };
    constexpr int kReportsOnTheWayDown = 8;
    const float depth = step.Get("to", 1.0f);
    Begin(trap);
    for (int i = 0; i <= kReportsOnTheWayDown; ++i) {
        report(depth * static_cast<float>(i) / kReportsOnTheWayDown, i == 0, false);
        co_await Seconds(kReportInterval);
    }
    Condition until(step["until"]);
    while (until.node && !Holds(until))
        co_await NextFrame();
    report(depth, false, true);
}

// A tap is put back by tapping until the trap is as it was: once for a gate or a bridge, round the other ways for an
// arrow. A spring is only nudged, which needs no putting back.
Routine Solution::Slip(Stray stray)
{
    if (stray.at > 0)
        co_await Seconds(stray.at);
    const std::vector<Ref<Trap>> traps = TrapsOf(stray.control);
    const auto phone = std::ranges::find_if(party->phones, [&](const TestPhone& each) {
        return !traps.empty() && traps.front()->holder() && traps.front()->holder()->uid == each.uid();
    });
    if (phone == party->phones.end())
        co_return;
    const Holder holder{*phone, stray.control};
    const auto tap = [&] {
        Send(holder, kTap, {{"status", true}, {"justPressed", true}}, true);
        Send(holder, kTap, {{"status", false}, {"justPressed", false}}, true);
    };
    switch (traps.front()->_controlType) {
    case WidgetType::Tap: {
        // A tap that the trap refuses changes nothing, and so needs no putting back.
        if (!CanChange(traps))
            co_return;
        slipping.insert(stray.control);
        tap();
        co_await Seconds(kReaction + LagOf(holder));
        // It is tapped round until it is as the solution has it, which may also take making up for a tap of the
        // solution's that the trap refused while it moved.
        const int ways = WaysOf(traps);
        for (int turn = 0; turn < 2 * ways && offBy[stray.control] % ways != 0; ++turn) {
            co_await Until([&] { return CanChange(traps); });
            tap();
            co_await Seconds(kReaction + LagOf(holder));
        }
        slipping.erase(stray.control);
        break;
    }
    case WidgetType::Slide:
        Send(holder, kSlide, {{"pressing", true}, {"justPressed", true}, {"justReleased", false}, {"compression", 0}});
        Send(holder, kSlide,
             {{"pressing", true}, {"justPressed", false}, {"justReleased", false}, {"compression", kStrayPull}});
        co_await Seconds(kTapLength);
        Send(holder, kSlide,
             {{"pressing", false}, {"justPressed", false}, {"justReleased", true}, {"compression", kStrayPull}});
        break;
    case WidgetType::Spin:
        // A flick of the wheel, and the same flick back.
        for (const float delta : {kStraySpin, -kStraySpin}) {
            Send(holder, kSpin, {{"timestamp", Time::unscaledNow()}, {"pressed", true}, {"delta", delta}});
            Send(holder, kSpin, {{"timestamp", Time::unscaledNow()}, {"pressed", false}, {"delta", 0}});
            co_await Seconds(kReaction + LagOf(holder));
        }
        break;
    case WidgetType::Gyroscope:
        for (const int direction : {1, -1}) {
            co_await Until([&] { return CanChange(traps); });
            Send(holder, kTurn, {{"direction", direction}});
            Send(holder, kJolt, {{"angularVelocityAverage", kJoltStrength}});
            co_await Seconds(kReaction + LagOf(holder));
        }
        break;
    default: Send(holder, kJolt, {{"angularVelocityAverage", kJoltStrength}});
    }
}

bool Solution::Holds(Condition& condition) const
{
    ReadCondition(condition);
    switch (condition.kind) {
    case Condition::Kind::All:
        return std::ranges::all_of(condition.parts, [this](Condition& each) { return Holds(each); });
    case Condition::Kind::Either:
        return std::ranges::any_of(condition.parts, [this](Condition& each) { return Holds(each); });
    case Condition::Kind::Clear: return CountNear(condition) == 0;
    case Condition::Kind::Near: return CountNear(condition) >= condition.count;
    }
    return false;
}

void Solution::ReadCondition(Condition& condition) const
{
    if (std::exchange(condition.isRead, true))
        return;
    const DataNode& node = condition.node;
    // The parts are read as they are first asked, so a mistake in one that is never reached goes unseen, as before.
    const auto readParts = [&condition](const DataNode& list) {
        for (const DataNode& each : list.items())
            condition.parts.emplace_back(each);
    };
    if (node.isList()) {
        condition.kind = Condition::Kind::All;
        return readParts(node);
    }
    if (const DataNode either = node["either"]) {
        node.AllowOnly({"either"});
        condition.kind = Condition::Kind::Either;
        return readParts(either);
    }
    node.AllowOnly({"near", "clear", "within", "count", "heading", "who"});
    condition.kind = node["clear"] ? Condition::Kind::Clear : Condition::Kind::Near;
    condition.place = node["clear"] ? node["clear"] : node.Require("near");
    if (condition.kind == Condition::Kind::Near)
        condition.count = node.Get("count", 1);
    if (condition.place.isList())
        condition.point = condition.place.As<Vec3>();
    condition.within = node.Get("within", 0.75f);
    if (const DataNode heading = node["heading"])
        condition.heading = heading.As<Vec3>();
    condition.who = node["who"];
}

int Solution::CountNear(const Condition& condition) const
{
    // Asked every frame, and so kept from allocating, which would count against the game in the benchmarks.
    const Vec3 point = condition.point ? *condition.point : Find(condition.place).position();
    const float within = condition.within;
    const std::optional<Vec3>& wanted = condition.heading;
    const auto isNear = [&](const SceneObject& object) {
        if (!object.activeInHierarchy() || Distance(object.position(), point) > within)
            return false;
        if (!wanted)
            return true;
        const auto walker = object.GetComponent<Character>();
        return Dot(walker ? walker->pathFinder()->currDir() : object.forward(), *wanted) > 0.5f;
    };
    if (const DataNode& who = condition.who) {
        // A virus that a stray touch let die is gone for good; a name that was never there is a mistake in the file.
        if (IsGone(who))
            return 0;
        try {
            const SceneObject& object = Find(who);
            met.insert(who.text());
            return isNear(object) ? 1 : 0;
        } catch (const std::exception&) {
            if (!met.contains(who.text()))
                throw;
            return 0;
        }
    }
    const ZupletsInGameManager& zuplets = *LevelCommon::gameState()->zupletsInGameManager;
    int count = 0;
    for (int i = 0; i < zuplets.GetNumZupletsInState(ZupletInGameState::Spawned); ++i)
        count += isNear(zuplets.GetZupletInState(ZupletInGameState::Spawned, i)->object()) ? 1 : 0;
    return count;
}

bool Solution::IsGone(const DataNode& name) const
{
    // Asked every frame once it has gone, so looked for without the failure's message, which would allocate.
    const auto known = std::ranges::find(found, name.text(), &std::pair<std::string, Ref<SceneObject>>::first);
    const std::string_view text = name.text();
    const std::string_view path = text.substr(0, text.find(':'));
    return known != found.end() && !known->second && !FindNearest(Scenes::active().holder(), path);
}

SceneObject& Solution::Find(const DataNode& name) const
{
    const auto known = std::ranges::find(found, name.text(), &std::pair<std::string, Ref<SceneObject>>::first);
    if (known != found.end() && known->second)
        return *known->second;
    const Ref<SceneObject> object = name.As<Ref<SceneObject>>(&Scenes::active().holder());
    if (known != found.end())
        known->second = object;
    else
        found.emplace_back(name.text(), object);
    return *object;
}
