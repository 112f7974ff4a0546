/*
 * Turns dice and the phone's current screen into the messages that a person with a phone would
 * send, sensible or not. Behave and its helpers press what leads towards a wished level, while
 * Mash, Fiddle, PressAnything and SendRubbish roll for their act. The random stream is borrowed
 * from the caller, so the number and order of draws here are part of what a seed replays. A guest
 * keeps no state between calls: each act starts from what the phone holds at that moment.
 */
#include "party/Guest.h"

#include "engine/core/Random.h"
#include "frontend/MenuParty.h"
#include "support/game/SampleMessages.h"

using namespace msg;

namespace {

constexpr int kSpin = 53, kSlide = 54, kGyro = 55, kTap = 56, kTurn = 98, kJolt = 99;
constexpr int kShowTraps = 60, kNoSeat = 66, kFaster = 67, kCredits = 107;
// Both are option 0; the page that is up decides which of the two it means.
constexpr int kPlay = 0, kLeaveAlbum = 0;

}  // namespace

// Called again and again, one step at a time. A screen without a case, such as the controls, gets
// no press, so a level is not played from here.
void Guest::Behave(LevelChoice wish)
{
    switch (phone.screen()) {
    case kNoSeat: return KnockAgain();
    case kMenu: return SteerMenu(wish);
    case kMasterOffer: return Press(kAcceptMaster);
    case kSelector: return Press(kConfirm);
    case kResult: return Press(kReady);
    case kPaused: return Press(kPause);
    case kVoteScreen: Press(kVote); return Press(kVoteAfterLevel);
    }
}

// Checks the screen itself, because it can be called directly and not only from Behave.
void Guest::KnockAgain()
{
    if (phone.isConnected() && phone.screen() == kNoSeat)
        phone.Join();
}

void Guest::SteerMenu(LevelChoice wish)
{
    // The menu's state is JSON text inside a JSON message, hence the second parse. Indexing a
    // missing key gives null here, so a page that is not up falls through to the next branch.
    Json state = Json::parse(phone.Last(kMenu)["zupletsMenuState"].get<std::string>());
    if (const Json worlds = state["worldSelection"]["worldSelectionButtons"]; !worlds.is_null()) {
        // The right world must be under the cursor before the level is sent. With a wish of world
        // 2, level 5 and the index at 0, this call moves to 2 without a click; a later call that
        // reads index 2 sends level 5 and clicks.
        if (worlds["index"] != wish.world)
            return ChooseOption(wish.world, false);
        phone.Send(kLevel, {{"data", Json{{"level", wish.level}}.dump()}});
        ChooseOption(wish.world, true);
    } else if (!state["album"].is_null()) {
        ChooseOption(kLeaveAlbum, true);
    } else if (!state["mainMenu"].is_null()) {
        if (state["mainMenu"]["menuButtons"].is_null())
            phone.Send(kShake, {{"value", 1}});
        else
            ChooseOption(kPlay, true);
    }
}

void Guest::Mash()
{
    const std::vector<int> held = phone.controls();
    // A phone without controls uses id 0, which also keeps the modulo from dividing by zero.
    const int control = held.empty() ? 0 : held[random.Next() % held.size()];
    const auto send = [&](int id, Json members) { phone.SendInput(id, control, std::move(members)); };
    switch (random.Range(0, 8)) {
    case 0: return send(kSpin, {{"timestamp", Amount(1000)}, {"pressed", Coin()}, {"delta", Amount(90)}});
    case 1:
        return send(
            kSlide,
            {{"pressing", Coin()}, {"justPressed", Coin()}, {"justReleased", Coin()}, {"compression", Amount(1)}});
    case 2:
        // Under the wheel's id it is the dance of the loading screen.
        return send(Coin() ? kGyro : kSpin, {{"timestamp", Amount(1000)},
                                             {"magneticHeading", Amount(360)},
                                             {"supportsGyro", Coin()},
                                             {"portrait", Coin()}});
    case 3: return send(kTap, {{"status", Coin()}, {"justPressed", Coin()}});
    case 4: return send(kTurn, {{"direction", random.Range(-2, 3)}});
    case 5: return send(kJolt, {{"angularVelocityAverage", Amount(100)}});
    // Send does not take a control as SendInput does, so the id goes among the members.
    case 6: return phone.Send(kShowTraps, {{"controlID", control}, {"status", Coin()}});
    default: return phone.Send(kFaster, {{"status", Coin()}});
    }
}

void Guest::PressAnything()
{
    PressOneOf({kAcceptMaster, kReady,   kVoteAfterLevel, kOption, kConfirm,     kBrowse, kPause,
                kVote,         kRestart, kExit,           kVolume, kSoundScreen, kBack,   kShake,
                kLevel,        kUp,      kLeft,           kRight,  kDown,        kCredits});
}

void Guest::Fiddle()
{
    switch (phone.screen()) {
    // Options fill three of the seven places, so they come up in three presses out of seven.
    case kMenu: return PressOneOf({kOption, kOption, kOption, kLevel, kShake, kBack, kPause});
    case kSelector: return PressOneOf({kBrowse, kUp, kLeft, kRight, kDown, kConfirm, kBack, kPause});
    case kPaused: return PressOneOf({kPause, kRestart, kExit, kSoundScreen, kVolume, kBack, kCredits});
    case kControls:
    case kVoteScreen: return PressOneOf({kPause, kVote, kVoteAfterLevel});
    default: return PressAnything();
    }
}

void Guest::SendRubbish()
{
    // One time in twenty it is a well-formed profile whose name has 0 to 39 letters.
    if (random.Range(0, 20) == 0)
        return phone.Send(Json{{"profile", {{"name", std::string(random.Next() % 40, 'W')}}}});
    std::string frame = Rubbish(random).dump();
    if (random.Range(0, 5) == 0) {
        // Even the shortest JSON text has one character, so there is a place to spoil. The new
        // byte can be any value and may leave text that does not parse.
        const std::size_t place = random.Next() % frame.size();
        frame[place] = static_cast<char>(random.Next());
    }
    phone.SendFrame(frame);
}

void Guest::ChooseOption(int option, bool clicked)
{
    phone.Send(kOption, {{"option", option}, {"clicked", clicked}});
}

void Guest::Press(int id)
{
    // From -1 to 5, so that indices below the first are tried too. It is drawn for every id, even
    // one that sends no number.
    const int number = random.Range(-1, 6);
    switch (id) {
    case kOption: return ChooseOption(number, Coin());
    case kLevel: return phone.Send(id, {{"data", Json{{"level", number}}.dump()}});
    case kBrowse: return phone.Send(id, {{"playerUID", -1}, {"zupletSelected", number}, {"bRight", Coin()}});
    case kVolume: return phone.Send(id, {{"type", random.Range(0, 2)}, {"value", number - 2}});
    case kShake: return phone.Send(id, {{"value", Amount(1)}});
    default: return phone.Send(id);
    }
}

void Guest::PressOneOf(std::initializer_list<int> ids)
{
    // The list must not be empty, since its size is the divisor.
    Press(std::data(ids)[random.Next() % ids.size()]);
}

bool Guest::Coin()
{
    return random.Range(0, 2) == 0;
}

float Guest::Amount(float range)
{
    const float sign = Coin() ? 1.0f : -1.0f;
    // Amount(90) lies between -90 and 90 in 36 of 40 calls; zero, the exact end, a billion and the
    // largest float get one call in 40 each.
    switch (random.Range(0, 40)) {
    case 0: return 0;
    case 1: return sign * range;
    case 2: return sign * 1e9f;
    case 3: return sign * std::numeric_limits<float>::max();
    default: return sign * random.Range(0.0f, range);
    }
}
