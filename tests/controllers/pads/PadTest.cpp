/*
 * Plays the game through SDL virtual gamepads, from the raw button or axis up to traps, menus and
 * votes. PadParty boots the game, attaches the pads and registers a session for each with the
 * connection handler; VirtualPad then changes the SDL state and runs frames so that the game polls
 * it. Tests reach a pad by its place in the deque, where 0 is the master, or through the trap that
 * its player holds. Where the exact messages matter, the tests subscribe to the input hub and
 * compare a log of what was heard.
 */
#include "controllers/ConnectionHandler.h"
#include "controllers/ServerInputManager.h"
#include "controllers/pads/KeyPadDeviceConnection.h"
#include "controllers/phases/ServerStates.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "frontend/footer/FooterInfo.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "level/substates/PlayingSubstate.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"
#include "support/game/TestParty.h"
#include "traps/doors/TrapDoor.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <numbers>

namespace {

using testing::ElementsAre;

const std::string kWidgets = "fixtures/controllers/widgets";

/// A pad that SDL takes for a real one. Each move runs a frame.
struct VirtualPad {
    void Hold(SDL_GameControllerButton button, bool isDown) const
    {
        SDL_JoystickSetVirtualButton(device, button, isDown);
        world.RunFrame();
    }

    void Press(SDL_GameControllerButton button) const
    {
        // Down and up take a frame each, so the game sees the button held for one poll and
        // released in the next. Setting both within one frame would leave nothing to notice.
        Hold(button, true);
        Hold(button, false);
    }

    /// From 0 to 1.
    void Pull(SDL_GameControllerAxis trigger, float amount) const
    {
        // A trigger's raw axis uses the whole range and rests at its low end: 0 becomes -1, 0.5
        // becomes 0 and 1 stays 1.
        SetAxis(trigger, amount * 2 - 1);
        world.RunFrame();
    }

    /// Anticlockwise from the right.
    void Point(SDL_GameControllerAxis horizontal, float degrees) const
    {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        SetAxis(horizontal, std::cos(radians));
        // SDL puts a stick's Y axis right after its X axis, hence the + 1, and counts Y downwards,
        // hence the minus sign. At 45 degrees the axes get about 0.71 and -0.71, which is up and
        // to the right.
        SetAxis(horizontal + 1, -std::sin(radians));
        world.RunFrame();
    }

    // Runs no frame itself, so that Point can set both axes of a stick before the game reads
    // either. The value must lie within -1 to 1, or the scaled result would not fit in a Sint16.
    void SetAxis(int axis, float value) const
    {
        SDL_JoystickSetVirtualAxis(device, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    }

    TestWorld& world;
    SDL_Joystick* device;
    std::shared_ptr<KeyPadDeviceConnection> session;
};

/// The game on the pad path, with an Xbox pad as the master and a PS4 pad beside it.
class PadParty : public TestParty {
public:
    PadParty() : TestParty(FirstScene{"fixtures/controllers/boot_pads"})
    {
        // SDL reads this hint when the video subsystem starts, so it has to be set before the call
        // below. The offscreen driver lets the tests run without a display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        Engine::Get<InputSystem>();
        RunUntilStarted();
        // The order matters: the first pad plugged in becomes the master and pads[0], the second
        // pads[1]. PadFor relies on player indices matching these positions.
        PlugIn("Virtual Gamepad");
        PlugIn("Wireless Controller");
    }

    // The delegated constructor finishes first, so both pads are connected before the level starts
    // and can be given its controls.
    explicit PadParty(const std::string& level) : PadParty()
    {
        StartLevel(level);
        RunUntilPlaying();
        RunFor(0.5s);
    }

    ~PadParty() override
    {
        // The base class destructor runs after this body, so a shutdown left to it would come when
        // SDL's video subsystem is already gone.
        Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Also offers it to the current phase, which the host does not do by itself.
    VirtualPad& PlugIn(const char* name)
    {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = name;
        SDL_Joystick* device = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        // The name is looked up in the engine's pad list next, so the engine needs frames to
        // notice the new device first.
        RunFrames(2);

        // The slot is the index of the first pad with this name. Two pads of the same name would
        // share a slot, so each call in a party needs a name of its own.
        const int slot = static_cast<int>(std::ranges::find(Input::padNames(), name) - Input::padNames().begin());
        const auto session = std::make_shared<KeyPadDeviceConnection>(
            *InputHub().firstFreeSlot(), slot, std::make_shared<Joystick>(name, slot), InputHub().defaultAvatar);
        Get<ConnectionHandler>().OnNewDeviceConnected(session);
        return pads.emplace_back(VirtualPad{*this, device, session});
    }

    const VirtualPad& PadFor(std::string_view trap) const
    {
        // Going through the holder keeps the tests independent of how the traps were dealt out.
        // The trap must have a holder, and at() throws if that player has no virtual pad.
        return pads.at(static_cast<std::size_t>(Get<Trap>(trap).holder()->playerIndex));
    }

    /// Gives the master two controls of one kind, which no trap answers to.
    const VirtualPad& Split(WidgetType type)
    {
        pads[0].session->roles = {{13, type}, {17, type}};
        // With no roles left on the second pad, what the tests hear comes from the master's two
        // controls.
        pads[1].session->roles.clear();
        return pads[0];
    }

    // A deque, because PlugIn hands out references to its elements and appending to a deque leaves
    // those valid. A vector could move them when it grows.
    std::deque<VirtualPad> pads;
};

TEST(Pads, WorkATapASlideASpinAndATiltControl)
{
    PadParty party(kWidgets);
    party.PadFor("Door").Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(party.Get<TrapDoor>().isClosed());

    const SceneObject& springPad = party.Object("Spring/Launcher/Base/Pad");
    const float rest = springPad.position().y;
    party.PadFor("Spring").Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.95f);
    party.RunFor(0.5s);
    EXPECT_LT(springPad.position().y, rest - 0.1f);
    party.PadFor("Spring").Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    party.RunFor(3s);
    EXPECT_NEAR(springPad.position().y, rest, 0.05f);

    const SceneObject& platform = party.Object("Elevator/Platform");
    const float bottom = platform.position().y;
    // Sixty steps of 6 degrees take the stick once round clockwise, one frame per step. Larger
    // steps risk being taken for jumps instead of turning.
    for (float degrees = 0; degrees > -360; degrees -= 6)
        party.PadFor("Elevator").Point(SDL_CONTROLLER_AXIS_LEFTX, degrees);
    party.RunFor(0.5s);
    EXPECT_GT(platform.position().y, bottom + 1.5f);

    const SceneObject& beam = party.Object("Turntable/Beam");
    const float yaw = beam.eulerAngles().y;
    party.PadFor("Turntable").Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    party.RunFor(1s);
    EXPECT_NEAR(DeltaAngle(yaw, beam.eulerAngles().y), 45, 0.1f);
}

TEST(Pads, OnlyTheMasterPausesAndGoesBackFromTheSoundScreen)
{
    PadParty party(kWidgets);
    SimplePauseScreen& overlay = *SimplePauseScreen::instance;
    party.pads[1].Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(overlay.showing);
    party.pads[0].Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(overlay.showing);
    // Pressed while the game is paused. The check at the end that the door is still closed shows
    // that the press neither reached the trap nor was kept for later.
    party.PadFor("Door").Press(SDL_CONTROLLER_BUTTON_A);

    overlay.ShowSoundScreen();
    party.RunFrame();
    party.pads[0].Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(overlay.soundScreen->object().activeInHierarchy());
    // This also proves that B closed the sound screen alone: had it closed the whole overlay,
    // START would have opened it again and the next check would fail.
    party.pads[0].Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(overlay.showing);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(party.Get<TrapDoor>().isClosed());

    EXPECT_FALSE(InputHub().IsAxisDown(Axis::Vertical, AxisState::Positive));
    party.pads[0].Point(SDL_CONTROLLER_AXIS_LEFTX, 45);
    // A push is reported once per axis. Asking about Horizontal does not use up the answer for
    // Vertical, but the second question about Vertical gets false although the stick has not
    // moved.
    EXPECT_TRUE(InputHub().IsAxisDown(Axis::Horizontal, AxisState::Positive));
    EXPECT_TRUE(InputHub().IsAxisDown(Axis::Vertical, AxisState::Positive));
    EXPECT_FALSE(InputHub().IsAxisDown(Axis::Vertical, AxisState::Positive));
}

TEST(Pads, TheSettingsHintAtTheMastersOwnButtonsAndOpenTheHelpForPads)
{
    PadParty party;
    GameSession::instance->GoToMenu();
    party.RunThroughSceneChange();
    SimplePauseScreen::instance->Show();
    party.RunFrames(2);
    EXPECT_EQ(party.Get<FooterInfo>().rightImage->sprite(), Content::Load<Sprite>("sprites/help/pad_a"));

    party.pads[0].Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(party.Object("PadHelp").activeSelf());
}

TEST(Pads, TwoControlsOfAKindHaveAHandAndAMemoryEach)
{
    PadParty party(kWidgets);
    std::vector<std::string> heard;
    InputHub().onTapChangedEvent.Subscribe(
        [&](const MsgEvtTapChanged& tap) { heard.push_back(fmt::format("{} tap", tap.controlIndex)); });
    InputHub().onAccelGyroAngularVelocityChangedEvent.Subscribe([&](const MsgEvtAccelGyroAngularVelocityChanged& ball) {
        heard.push_back(fmt::format("{} ball {}", ball.controlIndex, ball.angularVelocityAverage));
    });
    InputHub().onSpringManipulatedEvent.Subscribe([&](const MsgEvtSpringManipulated& pull) {
        const char* kind = pull.justPressed ? "press" : pull.justReleased ? "release" : "pull";
        heard.push_back(fmt::format("{} {} {:.1f}", pull.controlIndex, kind, pull.compression));
    });
    InputHub().onWheelSpunEvent.Subscribe([&](const MsgEvtWheelSpun& spin) {
        // Small changes of the wheel are left out of the log, so that only clear turns show up in
        // the comparison.
        if (std::abs(spin.delta) > 1)
            heard.push_back(fmt::format("{} spin {}", spin.controlIndex, spin.delta > 0 ? '+' : '-'));
    });

    const VirtualPad& pad = party.Split(WidgetType::Tap);
    // Control 13 belongs to the left hand and 17 to the right, which is why B on the right of the
    // pad gives "17 tap" and the left stick button moves ball 13.
    EXPECT_EQ(pad.session->GetInputSide(13) + pad.session->GetInputSide(17), "LR");
    pad.Press(SDL_CONTROLLER_BUTTON_B);
    party.Split(WidgetType::AccelBall).Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("17 tap", "13 ball 50"));

    party.Split(WidgetType::Slide).Pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.57f);
    party.RunFrames(5);
    pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    // Too soon for the left one, which is still on its way back.
    pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.35f);
    pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.35f);
    party.RunFrames(3);
    // The pull of 0.57 is heard once as 0.5, however many frames it is held. The second pull on
    // the left leaves no entry, while the right trigger starts at once because it does not share
    // the left one's recovery.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("13 press 0.0", "13 pull 0.5", "13 release 0.0", "17 press 0.0", "17 pull 0.3"));

    // A jump counts as a turn in the negative sense only.
    party.Split(WidgetType::Spin);
    // The step from 0 to -20 gives the plus. The jump of 70 degrees on to -90 is dropped, and the
    // one back to -20 gives the minus.
    for (const float degrees : {0, -20, -90, -20})
        pad.Point(SDL_CONTROLLER_AXIS_RIGHTX, degrees);
    EXPECT_THAT(heard, ElementsAre("17 spin +", "17 spin -"));
}

TEST(Pads, ConfirmCreaturesFastForwardAndMoveOnFromTheResult)
{
    PadParty party;
    const auto pressAccept = [&] {
        for (const VirtualPad& pad : party.pads)
            pad.Press(SDL_CONTROLLER_BUTTON_A);
    };
    const ServerStates& states = *InputHub().states;
    SaveHandler::instance->saveData().userStats.firstTimePlaying = false;
    GameSession::instance->GoToMenu();
    party.RunThroughSceneChange();
    // Play, and the first world: the menu polls no pad.
    MsgOptionSelected click;
    click.clicked = true;
    for (int screen = 0; screen < 2; ++screen) {
        InputHub().OnOptionSelectedEvent(click);
        party.RunFrames(3);
    }
    pressAccept();
    EXPECT_EQ(party.pads[1].session->selectedZuplet, 1);
    EXPECT_EQ(states.currentState, states.loading);

    party.RunThroughSceneChange();
    party.RunUntilPlaying();
    std::vector<bool> badges;
    InputHub().onShowPlayerIndicators.Subscribe(
        [&](const DevicePtr&, int, bool isShown) { badges.push_back(isShown); });
    party.pads[1].Press(SDL_CONTROLLER_BUTTON_X);
    // Press runs one frame with the button down and one with it up: two badges are shown in the
    // first and the same number hidden in the second.
    EXPECT_THAT(badges, ElementsAre(true, true, false, false));

    // Every pad holds the button and none lets go again, so fast forward is a joint request that
    // lasts for as long as it is held.
    for (const VirtualPad& pad : party.pads)
        pad.Hold(SDL_CONTROLLER_BUTTON_Y, true);
    party.RunFor(1s);
    EXPECT_GT(Time::scale(), 1);

    party.playing().LoseGameEvent(true);
    ASSERT_TRUE(party.RunUntilResult());
    pressAccept();
    EXPECT_EQ(states.currentState, states.loading);
}

TEST(Pads, TheTriggerCheckSwapsOnlyAPs4TriggerThatDoesNotRestAtItsEnd)
{
    PadParty party;
    const VirtualPad& pad = party.pads[1];
    Joystick& joystick = *pad.session->joystick;
    // At 0 the trigger rests at its end, so it keeps its axis and a full pull reads on Trigger_R.
    // At 0.5 the raw axis sits in the middle, so the check swaps it and the same pull reads on
    // Vertical_R. Both rounds share one joystick, so the unswapped case goes first.
    for (const float pull : {0.0f, 0.5f}) {
        pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pull);
        joystick.CheckTrigger();
        pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
        EXPECT_NEAR(joystick.GetAxis(pull == 0 ? Axis::Trigger_R : Axis::Vertical_R), 1, 0.01f) << pull;
    }
}

TEST(Pads, VoteToGoOnWithoutAMissingPlayerOnlyOnceAsked)
{
    PadParty party;
    // Holding a copy of the session pointer keeps the leaver alive after it is erased from the
    // hub, as its ID and the disconnect call still need it.
    const DevicePtr leaver = party.PlugIn("Third Gamepad").session;
    party.StartLevel(kWidgets);
    party.RunUntilPlaying();
    InputHub().connectedDevices.erase(leaver->connectionID());
    party.Get<ConnectionHandler>().OnDeviceDisconnected(leaver);
    // This press comes before the question is on screen and must not count. If it did, the second
    // pad's vote would complete the set and the player count would drop from 3 to 2 too early.
    party.pads[0].Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(party.RunUntil([] { return SimplePauseScreen::instance->IsDisconnectionScreenShowing(); }));

    party.pads[1].Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(InputHub().numActivePlayers(), 3);
    party.pads[0].Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(InputHub().numActivePlayers(), 2);
}

}  // namespace
