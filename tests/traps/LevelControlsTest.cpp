/*
 * Checks how traps are grouped into controls, how controls are dealt out to players, and how input
 * comes back as movement, colour, effects and sound. Small text builders describe the doors and
 * dummies of each level, TrapLane loads them, and the tests send messages through the holder of a
 * trap or straight to the server's input manager. Two numbers have to be kept apart: the control
 * id written in the level, which may have gaps, and the index that phones use, which counts the
 * controls without gaps. Input shows its effect after a few frames, so each check of a trap runs
 * the lane first.
 */
#include "traps/controls/LevelControls.h"

#include "TrapLane.h"
#include "controllers/PlayerColors.h"
#include "controllers/ServerInputManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/UiImage.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/EffectsManager.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerIndicators.h"
#include "traps/World3D.h"
#include "traps/controls/PlayerControl.h"
#include "traps/doors/TrapDoor.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

// Message numbers for Holder::Send; the fields that go with them are spelled out where they are
// sent.
constexpr int kWheelSpun = 53;
constexpr int kSpringManipulated = 54;

/// A door beside the lane.
std::string Door(std::string_view name, int controlId, std::string_view fields = "")
{
    // The id also serves as the x position, which keeps doors of different ids apart. Door("Two",
    // 2) gives "- {use: traps/door, name: Two, at: [2, 0, 4], with: {control: 2}, TrapDoor: {}}".
    // The line break at the end lets entries be joined with a plus.
    return fmt::format("- {{use: traps/door, name: {}, at: [{}, 0, 4], with: {{control: {}}}, TrapDoor: {{{}}}}}\n",
                       name, controlId, controlId, fields);
}

/// A trap that does nothing but show its two input effects.
std::string Dummy(std::string_view widget, int controlId = 0)
{
    // A format string of its own, filled in once for each sound before it goes into the outer
    // text. Its doubled braces become single ones in that first step, and format does not parse
    // its arguments again. The two transforms make one launch start two emitters.
    constexpr std::string_view kLauncher = "{{_launcher: !template effects/TrapPuff, _transToLaunch: [., ..], _sfx: "
                                           "sounds/fx/{}, _tintMode: ParticleSystemStartColor}}";
    return fmt::format("- {{name: Dummy, Trap: {{_controlId: {}, _controlType: {}, _inputFxLaunchers: [{}, {}]}}}}\n",
                       controlId, widget, fmt::format(kLauncher, "fan_loop"), fmt::format(kLauncher, "shake_loop"));
}

std::vector<Ref<ParticleEmitter>> RunningEffects(const TestWorld& world)
{
    return world.Get<World3D>().effectInstances->GetComponentsInChildren<ParticleEmitter>();
}

// Needs a trap that somebody holds, as the holder is dereferenced without a check.
Color ColourOf(const Trap& trap)
{
    return ServerInputManager::instance->playerColors->ClientColors().at(trap.holder()->playerIndex);
}

}  // namespace

TEST(LevelControls, IdsWithGapsStillLeadToTheRightPlayer)
{
    // Declared out of order on purpose: the indexes follow the ids and not the order in the level.
    TrapLane lane(Door("Five", 5) + Door("Zero", 0) + Door("Two", 2), {.players = 3});
    int index = 0;
    for (const char* name : {"Zero", "Two", "Five"}) {
        SCOPED_TRACE(name);
        const TrapDoor& door = lane.Get<TrapDoor>(name);
        // The phones get 0, 1 and 2 for the ids 0, 2 and 5.
        EXPECT_THAT(lane.HolderOf(name).phone.controls(), testing::ElementsAre(index++));
        EXPECT_EQ(door.object().FindDescendant("Leaf")->GetComponent<MeshRenderer>()->sharedMaterial()->color(),
                  ColourOf(door));

        ASSERT_TRUE(door.isClosed());
        lane.HolderOf(name).Tap();
        lane.RunFrames(3);
        EXPECT_FALSE(door.isClosed());
    }

    lane.HolderOf("Two").phone.Leave();
    lane.RunFrames(2);
    // Index 0 here is the first input effect, not a player. It ends for the trap whose phone left
    // and goes on for the others.
    EXPECT_FALSE(lane.Get<Trap>("Two").IsInputFxLaunched(0));
    EXPECT_TRUE(lane.Get<Trap>("Five").IsInputFxLaunched(0));
}

TEST(LevelControls, LeavesOutTrapsThatFitNoControlAndInputThatFitsNoTrap)
{
    // Good and Twin share a control. Spun asks for the same id with another widget, Negative has
    // no usable id, Bare has no widget, and Off is disabled.
    TrapLane lane(Door("Good", 3) + Door("Twin", 3) + Door("Spun", 3, "_controlType: Spin") + Door("Negative", -1) +
                  Door("Bare", 4, "_controlType: Unassigned") + Door("Off", 6, "trapEnabled: false"));
    const auto& controls = lane.Get<LevelControls>().playerControls;
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0]->name(), "PlayerControl 3");
    EXPECT_EQ(controls[0]->traps.size(), 2u);
    EXPECT_EQ(lane.CountLogged("Control Id 3 has already type Tap but new trap Spun is type Door"), 1);
    // Negative and Bare; the disabled door is left out without this message.
    EXPECT_EQ(lane.CountLogged("needs a widget type and a control id"), 2);

    MsgEvtTapChanged stray;
    // 3 is a valid id here but not a valid index, since the only control has index 0. Taking one
    // for the other would open the door.
    stray.controlIndex = 3;
    stray.justPressed = true;
    ServerInputManager::instance->OnTapChangedEvent(stray);
    lane.RunFrames(3);
    EXPECT_TRUE(lane.Get<TrapDoor>("Good").isClosed());
}

TEST(LevelControls, APlayerKeepsTheLastTwoOfThreeControls)
{
    TrapLane lane(Door("A", 0) + Door("B", 1) + Door("C", 2) + Door("D", 3) + Door("E", 4));
    // Five controls for two players give one of them three, of which the first is dropped, so
    // nobody holds index 0. Which player gets which pair is left open.
    EXPECT_THAT((std::vector{lane.phone(0).controls(), lane.phone(1).controls()}),
                testing::UnorderedElementsAre(std::vector{1, 2}, std::vector{3, 4}));
}

TEST(LevelControls, OneBusyTrapRefusesTheWholeTap)
{
    TrapLane lane(Door("Door", 0) + "- {use: traps/block_sliding, at: [0, 0, 8]}");
    // The first tap opens the door. The second comes 0.3 s later and has to be refused, or the
    // door would be closed again.
    for (int tap = 0; tap < 2; ++tap) {
        lane.HolderOf("Door").Tap();
        lane.RunFor(0.3s);
        EXPECT_FALSE(lane.Get<TrapDoor>().isClosed());
    }
    // Long enough for the busy trap to finish, so the next tap is taken and closes the door.
    lane.RunFor(2s);
    lane.HolderOf("Door").Tap();
    lane.RunFor(0.3s);
    EXPECT_TRUE(lane.Get<TrapDoor>().isClosed());
}

TEST(LevelControls, DropsInputOnceTheLevelIsFinishing)
{
    TrapLane lane(Door("Door", 0), {.spawnTime = 2});
    const Holder holder = lane.HolderOf("Door");
    // The holder was looked up while the level still took input; the tap is sent after that has
    // ended.
    ASSERT_TRUE(lane.RunUntil([&] { return !lane.Get<LevelControls>().MustProcessInput(); }, 60s));
    holder.Tap();
    lane.RunFrames(3);
    EXPECT_TRUE(lane.Get<TrapDoor>().isClosed());
}

TEST(LevelControls, TrapsCombinedWithEachOtherShareOneBadge)
{
    TrapLane lane(Door("A", 0, "_combinedTraps: [B]") + Door("B", 1, "_combinedTraps: [A]") + Door("C", 1));
    // One badge for A and B together and one for C, although B and C have the same control id.
    EXPECT_EQ(Scenes::FindAll<PlayerIndicator>(Search::All).size(), 2u);
    ASSERT_TRUE(lane.Get<Trap>("A").playerIndicator);
    EXPECT_EQ(lane.Get<Trap>("A").playerIndicator, lane.Get<Trap>("B").playerIndicator);
    EXPECT_EQ(lane.Get<Trap>("A").velocity(lane.walker()), Vec3());
}

TEST(LevelControls, ASharedBadgeShowsTheOnePlayerThatItHas)
{
    // Of five controls between two players, nobody keeps the first.
    const std::string others = Door("C", 2) + Door("D", 3) + Door("E", 4);
    // Both orders are tried, so the colour may depend neither on which trap comes first nor on
    // which one names the other.
    for (const std::string& pair : {Door("Idle", 0, "_combinedTraps: [Held]") + Door("Held", 1),
                                    Door("Held", 1, "_combinedTraps: [Idle]") + Door("Idle", 0)}) {
        TrapLane lane(pair + others);
        ASSERT_FALSE(lane.Get<Trap>("Idle").holder());
        const Trap& held = lane.Get<Trap>("Held");
        EXPECT_EQ(held.playerIndicator->object().Find("Image/First/Frame")->GetComponent<UiImage>()->color(),
                  ColourOf(held));
    }
}

TEST(Trap, NobodysEffectsTakeTheFirstMaterialWhenTheIdHasNone)
{
    // Id 7 is the lowest of five, so it is the control that nobody keeps.
    TrapLane lane(Dummy("Tap", 7) + Door("B", 8) + Door("C", 9) + Door("D", 10) + Door("E", 11));
    lane.RunFor(3s);
    lane.Get<Trap>("Dummy").LaunchInputEffect(0, false);
    EXPECT_EQ(RunningEffects(lane).back()->startColor,
              ServerInputManager::instance->playerColors->_trapMaterials[0]->color());
}

TEST(PlayerControl, OnlyTheFirstOfSeveralAlikeTrapsMakesItsSounds)
{
    TrapLane lane(Door("First", 0) + Door("Alike", 0) +
                  Door("Shorter", 0, "_inputFxLaunchers: [{_sfx: sounds/fx/door_open}]"));
    // Shorter shares the control and the kind of trap with First, but its list of effects differs,
    // so it does not count as alike and keeps its sound.
    EXPECT_TRUE(lane.Get<Trap>("First")._launchSfx);
    EXPECT_FALSE(lane.Get<Trap>("Alike")._launchSfx);
    EXPECT_TRUE(lane.Get<Trap>("Shorter")._launchSfx);
}

TEST(PlayerControl, ASliderShowsItsPullAndItsReleaseInThePlayersColour)
{
    TrapLane lane(Dummy("Slide", 7));
    const Trap& trap = lane.Get<Trap>("Dummy");
    // Sends one slider message, runs a frame, and tells whether the pull effect and the release
    // effect are on, in that order.
    const auto slide = [&](float compression, bool pressing) {
        lane.HolderOf("Dummy").Send(kSpringManipulated, {{"pressing", pressing},
                                                         {"justPressed", false},
                                                         {"justReleased", !pressing},
                                                         {"compression", compression}});
        lane.RunFrame();
        return std::pair(trap.IsInputFxLaunched(0), trap.IsInputFxLaunched(1));
    };
    // A pull has to exceed 0.1 before it shows.
    EXPECT_EQ(slide(0.1f, true), std::pair(false, false));
    EXPECT_EQ(slide(0.11f, true), std::pair(true, false));
    EXPECT_EQ(slide(0.5f, true), std::pair(true, false));
    // Still the two emitters of a single launch: the second pulling message did not start another.
    ASSERT_EQ(RunningEffects(lane).size(), 2u);
    EXPECT_EQ(RunningEffects(lane)[0]->startColor, ColourOf(trap));
    EXPECT_EQ(slide(0.5f, false), std::pair(false, true));
}

TEST(PlayerControl, AWheelLoopsOneSoundForEachDirection)
{
    TrapLane lane(Dummy("Spin"));
    const auto& launchers = lane.Get<Trap>("Dummy")._inputFxLaunchers;
    const auto spin = [&](float delta) {
        lane.HolderOf("Dummy").Send(kWheelSpun, {{"timestamp", 0}, {"pressed", true}, {"delta", delta}});
        // A sound that is still heard after 5 s from a single message has to be looping.
        lane.RunFor(5s);
        const AudioManager& audio = *MainSystem::audioManager();
        return std::pair(audio.IsPlayingSfx(launchers[0]._sfx), audio.IsPlayingSfx(launchers[1]._sfx));
    };
    EXPECT_EQ(spin(-0.5f), std::pair(true, false));
    EXPECT_EQ(spin(-0.5f), std::pair(true, false));
    EXPECT_EQ(spin(0.5f), std::pair(false, true));
    // A delta this small counts as standing still and stops both loops.
    EXPECT_EQ(spin(0.05f), std::pair(false, false));
}

TEST(Trap, KillingItsEffectsSparesAPooledCopysNextUser)
{
    TrapLane lane(Dummy("Tap"));
    Trap& trap = lane.Get<Trap>("Dummy");
    trap.LaunchInputEffect(0, false);
    const auto used = RunningEffects(lane);
    // The burst is over by then and its copies are back in the pool, where the ten launches below
    // pick them up again.
    lane.RunFor(2s);

    // A burst stops emitting by itself, so the copies are made to stream.
    for (int i = 0; i < 10; ++i)
        MainSystem::effectsManager()->LaunchEffect("TrapPuff", {.transform = trap.object()});
    for (const auto& copy : used) {
        // Makes sure that the copies really are in use again; without that the last check would
        // prove nothing.
        ASSERT_TRUE(copy->isActiveAndEnabled());
        copy->loop = true;
    }
    trap.KillAllInputEffects();
    EXPECT_FALSE(trap.IsInputFxLaunched(0));
    // The trap has forgotten its own launch, but the copy now belongs to another one and must go
    // on.
    EXPECT_TRUE(used.at(0)->isEmitting());
}

TEST(FakeController, TakesNoPartInALevel)
{
    TrapLane lane("- {name: Keys, FakeControls: {}}\n- {name: TapKey, FakeTapController: {}}\n- {name: SlideKey, "
                  "FakeSlideController: {}}");
    // Even the search through everything must not find them: the objects are gone, not merely
    // switched off.
    for (const char* name : {"Keys", "TapKey", "SlideKey"})
        EXPECT_FALSE(Scenes::FindObject(name, Search::All)) << name;
}
