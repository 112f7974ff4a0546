// Components that a designer can use, though no shipped scene does.

#include "creatures/CharacterStates.h"
#include "creatures/states/BeingEaten.h"
#include "creatures/states/Ouching.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiText.h"
#include "foundation/utilities/EnableNotifier.h"
#include "level/camera/CameraConfig.h"
#include "level/camera/LevelCamera.h"
#include "level/hud/PowerupsUI.h"
#include "level/results/ScoreScene.h"
#include "level/results/ScoreUI.h"
#include "support/game/VirusLane.h"
#include "traps/controls/FakeControllers.h"
#include "traps/controls/PlayerControl.h"
#include "traps/items/Seed.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

const std::string kLevel = "fixtures/crossing";

TEST(LoseScene, StagesTheTeamAndNamesTheLevel)
{
    TestParty party(kLevel);
    // The scene starts inactive, so nothing is staged before Show(). A dot refers to a component
    // on the object itself, as with the ZupletsGenerator below. There are slots for each size of
    // team, so that the choice between them can be seen.
    party.Add(R"(
- name: Losers
  active: false
  LoseScene:
    zupletsGenerator: .
    scoreSceneUITemplate: !template level/results/score_screen
    zupletsSlots2Players: [Two/A, Two/B]
    zupletsSlots3Players: [Three/A]
    zupletsSlots4Players: [Four/A]
  ZupletsGenerator: {}
  children:
    - {name: Two, children: [{name: A}, {name: B}]}
    - {name: Three, children: [{name: A}]}
    - {name: Four, children: [{name: A}]}
    - {name: Caption, LoseUIBase: {levelTxt: .}, UiText: {term: IDS_LOSE_LEVEL}})");
    party.Get<LoseScene>().Show();
    party.RunFor(1s);

    // A filled slot has one zuplet as its child. With two players the second slot of Two must be
    // filled, and the stage for three must stay hidden.
    EXPECT_EQ(party.Object("Losers/Two/B").childCount(), 1);
    EXPECT_FALSE(party.Object("Losers/Three").activeInHierarchy());
    // Only the number of the level is looked for, since the words around it come from the
    // localized term.
    EXPECT_THAT(party.Get<UiText>("Losers/Caption").text(), HasSubstr("1"));
}

TEST(PowerupsUI, ScalesItsIconUpAndDown)
{
    TestWorld world;
    const Ref<SceneObject> icon = world.Add(R"(
- PowerupsUI: {powerupIconAnimator: .}
  Animator:
    controller:
      bools: [Scaled]
      states:
        small: {length: 0.1, grow: [1, 1], to: large if Scaled}
        large: {length: 0.1, grow: [2, 2], to: small if not Scaled})");
    // Scaling up first makes both transitions run: the second pass has to bring the icon back from
    // 2 to 1. One second is ample for states that last 0.1.
    for (const bool isScaled : {true, false}) {
        world.Get<PowerupsUI>().SetAnimatorsActive(isScaled);
        world.RunFor(1s);
        EXPECT_FLOAT_EQ(icon->localScale().x, isScaled ? 2 : 1);
    }
}

TEST(CameraConfig, APlainOneStillStartsTheDirector)
{
    TestParty party(Players{2});
    // The level's own camera plan and rail are taken out, which leaves a CameraConfig without any
    // settings to do the work.
    party.WriteContent("plain.yaml", "use: " + kLevel + R"(
remove: [CameraRig/CameraPlan, CameraRig/RailCameraConfig]
children: [{name: Filming, CameraConfig: {}}, {use: items/seed, name: LooseSeed, at: [0, 9, 0]}])");
    party.StartLevel("plain");
    party.RunUntilPlaying();
    // The loose seed serves as a probe: it can only point to the level's camera if the setup went
    // through with the plain config.
    EXPECT_EQ(party.Get<Seed>("LooseSeed").levelCamera, &party.Get<LevelCamera>());
}

TEST(BeingEaten, HoldsACreatureFast)
{
    TestParty party(kLevel);
    ZupletPS4& zuplet = party.FirstWalker();
    party.RunFor(2s);
    // Added inactive, so that its characterStates can be filled in and the object hung under the
    // creature's states before it is entered.
    const Ref<SceneObject> state = party.Add("- {active: false, BeingEaten: {}}");
    const Ref<BeingEaten> eaten = state->GetComponent<BeingEaten>();
    eaten->characterStates = zuplet.states;
    state->SetParent(&zuplet.states->object());
    zuplet.states->setState(eaten);

    const Vec3 caughtAt = zuplet.position();
    // Both calls go to the current state, which is now BeingEaten. It has to swallow them: neither
    // the throw upwards nor the jump to x = 9 may move the creature or change its state.
    zuplet.currentState().jump({0, 9, 0});
    zuplet.currentState().jumpTo({9, 0, 0}, 1);
    party.RunFor(0.5s);
    EXPECT_TRUE(zuplet.states->IsInState<BeingEaten>());
    EXPECT_TRUE(IsNear(zuplet.position(), caughtAt));
}

TEST(VirusOuching, LeavesAVirusHarmlessForAWhile)
{
    for (const char* kind : {"licker", "snot"}) {
        VirusLane lane(fmt::format("- {{use: viruses/{}, at: [9, 0, 0]}}", kind));
        lane.RunFor(1s);
        // The number of colliders this lookup finds stands for how much of the virus can touch
        // anything; fewer of them means harmless.
        const auto activeParts = [&] { return lane.virus().object().GetComponentsInChildren<Collider>().size(); };
        const std::size_t whole = activeParts();
        CharacterStates& states = *lane.virus().states;
        states.setState(states.ouching);
        // Counted straight after the change of state, without a frame in between, so the colliders
        // have to go at once.
        const std::size_t harmless = activeParts();
        EXPECT_LT(harmless, whole) << kind;
        // Leaving the state is not enough: the colliders have to come back as well, or the virus
        // would stay harmless for good.
        EXPECT_TRUE(lane.RunUntil([&] { return !states.IsInState<Ouching>() && activeParts() > harmless; }, 10s))
            << kind;
    }
}

TEST(Snitch, TellsWhatItIsAskedToWhileANotifierPassesOnTheSwitching)
{
    TestWorld world;
    const Ref<SceneObject> lamp =
        world.Add("- {name: Lamp, Snitch: {_onEnable: false}, EffectSnitch: {}, EnableNotifier: {}}");
    std::string heard;
    EnableNotifier& notifier = world.Get<EnableNotifier>();
    notifier.onEnableEvent.Subscribe([&] { heard += " on"; });
    notifier.onDisableEvent.Subscribe([&] { heard += " off"; });
    // The object starts out active, so it has to be switched off before switching it on can raise
    // an event.
    lamp->SetActive(false);
    lamp->SetActive(true);
    EXPECT_EQ(heard, " off on");

    Destroy(lamp);
    // Gives the destruction a frame to be carried out before the log is read.
    world.RunFrame();
    // With _onEnable off, the reactivation goes unreported. The deactivation is logged twice, once
    // for SetActive(false) and once for the destruction of the active object.
    EXPECT_EQ(world.CountLogged("OnActivate Lamp"), 0);
    EXPECT_EQ(world.CountLogged("OnDeactivate Lamp"), 2);
    EXPECT_EQ(world.CountLogged("being destroyed! name: Lamp"), 1);
}

// Writes down each message as a word, so that a whole sequence can be compared at once. It is
// registered with the test's world, which lets the scene text name it like any other component.
class ControlLog final : public PlayerControl {
public:
    void OnTapChanged(const MsgEvtTapChanged& tap) override { heard.push_back(tap.justPressed ? "press" : "hold"); }
    void OnAccelerometerTurned(const MsgEvtAccelGyroTurned&) override { heard.push_back("turn"); }
    void OnSpringManipulated(const MsgEvtSpringManipulated& slide) override
    {
        // The release is tested first, so a slide let go while still compressed counts as "let go"
        // and not as "pull". A slide held at 0 is a "grip".
        heard.push_back(slide.justReleased ? "let go" : slide.compression > 0 ? "pull" : "grip");
    }

    std::vector<std::string> heard;
};

TEST(FakeController, TurnsItsDigitKeyIntoItsWidgetsMessages)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"FakeTapController", {"press", "hold"}},
        {"FakeAccelGyroController", {"turn"}},
        {"FakeSlideController", {"grip", "pull", "let go"}},
        {"FakeSpinController", {}},
    };
    for (const auto& [name, expected] : cases) {
        TestWorld world({.registerClasses = [](Registry& registry) { registry.Add<ControlLog>(); }});
        // Inactive and stepped by hand, since it removes itself as soon as it begins.
        world.Add(fmt::format("- {{active: false, ControlLog: {{}}, {}: {{controlIdx: 2, _playerControl: .}}}}", name));
        // Control index 2 belongs to Digit3, as the index counts from 0. Digit1 is pressed as well
        // and must add nothing: the expected lists hold the messages of one key only.
        for (const KeyCode key : {KeyCode::Digit1, KeyCode::Digit3}) {
            // Two frames down and two up tell the first frame of a press from a held key. The tap
            // gives "press" and then "hold"; the slide gives "grip", "pull" and, on the first
            // frame up, "let go".
            for (const bool isDown : {true, true, false, false}) {
                // The key has to change before the frame runs, so that the controller, stepped by
                // hand afterwards, sees the new state.
                Engine::Get<InputSystem>().SetKey(key, isDown);
                world.RunFrame();
                world.Get<FakeController>().OnFrame();
            }
        }
        EXPECT_EQ(world.Get<ControlLog>().heard, expected) << name;
    }
}

TEST(DesignersNotes, LoadAndLeaveALevelAsItWas)
{
    TestParty party(kLevel);
    const Ref<SceneObject> notes = party.Add(R"(
- TrapConfigLongPiston: {skin: Art, piecesParent: ., pathTypes: [Small, Large], rotations: [0, 90]}
  DeathBoundingBox: {deathTriggerTemplate: !template traps/volumes/kill, XWidth: 1, ZWidth: 1, YHeight: 1}
  BoxColliderGizmos: {dbgColor: 00FF00}
  DrawEditorIcon: {iconName: seed}
  RenderUICamera: {}
  Dummy: {}
  PS4VideoPlaybackSettings: {nextScene: ZupletsMenu}
  DescriptionText: {})");
    // The level is won in the usual way with these components in it; all four zuplets must still
    // be rescued.
    party.HolderOf("Bridge").Tap();
    ASSERT_TRUE(party.RunUntilResult());
    EXPECT_EQ(party.Rescued(), 4);
    // The piston's settings name this object as the parent of its pieces, so a child here would
    // mean that it had built something.
    EXPECT_EQ(notes->childCount(), 0);
}

}  // namespace
