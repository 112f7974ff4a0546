/*
 * Feeds key, pad and touch changes into the input system and checks what Input reports. The first
 * tests call InputSystem directly, while the window tests go through SDL's event queue and a
 * virtual joystick. Changes made between frames show after the next RunFrame, so a test makes a
 * change, runs a frame and then looks.
 */
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
    // Runs one frame and gives the phases in the order of Input::touches. A finger that lands and
    // lifts between two frames is in the list twice.
    std::vector<TouchPhase> NextPhases()
    {
        world.RunFrame();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::touches())
            phases.push_back(touch.phase);
        return phases;
    }

    TestWorld world;
    InputSystem& devices = Engine::Get<InputSystem>();
};

TEST_F(InputTest, EdgesLastOneFrameAndAQuickTapShowsBoth)
{
    const auto next = [&] {
        world.RunFrame();
        return std::array{Input::KeyDown(KeyCode::S), Input::KeyHeld(KeyCode::S), Input::KeyUp(KeyCode::S)};
    };
    devices.SetKey(KeyCode::S, true);
    // The key has been set but no frame has run, so nothing shows yet.
    EXPECT_FALSE(Input::KeyHeld(KeyCode::S));
    EXPECT_THAT(next(), ElementsAre(true, true, false));
    devices.SetKey(KeyCode::S, true);  // the keyboard's repeat
    EXPECT_THAT(next(), ElementsAre(false, true, false));
    devices.SetKey(KeyCode::S, false);
    EXPECT_THAT(next(), ElementsAre(false, false, true));
    // Press and release both fall between two frames: down and up are reported together, while
    // held is already false.
    devices.SetKey(KeyCode::S, true);
    devices.SetKey(KeyCode::S, false);
    EXPECT_THAT(next(), ElementsAre(true, false, true));
}

TEST_F(InputTest, NamedAxesReadOnePadOrTheFurthestPushed)
{
    // The plain Vertical axis takes the strongest push of the pads and turns its sign, so the -1
    // of pad 7 becomes 1. The 0.1 on pad 0 is too slight to count and reads as 0.
    devices.SetPadAxis(0, PadAxis::LeftY, 0.1f);
    devices.SetPadAxis(7, PadAxis::LeftY, -1);
    world.RunFrame();
    EXPECT_EQ(Input::NamedAxis("Vertical"), 1);
    EXPECT_EQ(Input::NamedAxis("Vertical_L_XBOX_WINDOWS_J1"), 0);
    // SetPadAxis counts pads from 0 and the axis names count from 1, so pad 7 is J8. This name
    // keeps the sign that the pad gave.
    EXPECT_EQ(Input::NamedAxis("Vertical_L_XBOX_WINDOWS_J8"), -1);
    // A trigger that was never moved rests at -1 under this name, not at 0.
    EXPECT_EQ(Input::NamedAxis("Trigger_R_PS4_WINDOWS_J2"), -1);
    world.ExpectError("no axis named 'Sideways'");
    EXPECT_EQ(Input::NamedAxis("Sideways"), 0);
}

TEST_F(InputTest, AFingerRestsUntilItEndsAndMayActAsThePointer)
{
    using enum TouchPhase;
    Input::SetTouchActsAsPointer(true);
    devices.SetTouch({0, {10, 20}, Began});
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    EXPECT_TRUE(Input::PointerDown());

    // The second finger comes and goes while the first one rests. The pointer stays with the first
    // finger, as its position shows.
    devices.SetTouch({1, {500, 500}, Began});
    devices.SetTouch({1, {500, 500}, Ended});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Began, Ended));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20}));

    devices.SetTouch({0, {30, 20}, Ended});
    EXPECT_THAT(NextPhases(), ElementsAre(Ended));
    EXPECT_TRUE(Input::PointerUp());
    // An ended touch is listed for one frame and is then gone.
    EXPECT_THAT(NextPhases(), ElementsAre());
}

/// SDL's own event queue, with no display behind it.
struct WindowInputTest : InputTest {
    WindowInputTest()
    {
        // The hint has to come before the video start, because that is when SDL chooses its
        // driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        world.RunFrame();
    }
    // SDL counts the starts of a subsystem, so this one gives back the start made in the
    // constructor.
    ~WindowInputTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void Send(SDL_Event event)
    {
        // SDL copies the event into its queue, so a local one will do.
        SDL_PushEvent(&event);
        world.RunFrame();
    }
};

TEST_F(WindowInputTest, KeysArriveAndOnlyCtrlQQuits)
{
    // SDL_Event is a union whose members begin with the type, so setting it through the key member
    // is enough.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_q}}});
    EXPECT_TRUE(Input::KeyDown(static_cast<KeyCode>('q')));
    EXPECT_FALSE(Engine::isQuitRequested());
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_q, .mod = KMOD_LCTRL}}});
    EXPECT_TRUE(Engine::isQuitRequested());
}

TEST_F(WindowInputTest, ClosingTheWindowQuits)
{
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::isQuitRequested());
}

TEST_F(WindowInputTest, APadIsNumberedByItsLayoutAndLetsGoWhenUnplugged)
{
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .name = "Wireless Controller"};
    const int device = SDL_JoystickAttachVirtualEx(&description);
    world.RunFrame();
    const auto names = Input::padNames();
    // A name that is not found gives the size of the list, so the index has to be checked before
    // it is used.
    const int pad = static_cast<int>(std::ranges::find(names, description.name) - names.begin());
    ASSERT_LT(pad, kPadCount);

    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)),
                                 SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    world.RunFrame();
    // The keys of neighbouring pads lie 20 apart: 351 for pad 0 and 371 for pad 1. Key 331 reports
    // the same button whichever number the pad was given.
    EXPECT_TRUE(Input::KeyDown(static_cast<KeyCode>(351 + 20 * pad)));
    EXPECT_TRUE(Input::KeyDown(static_cast<KeyCode>(331)));

    SDL_JoystickDetachVirtual(device);
    world.RunFrame();
    // The slot stays in the list with an empty name. The button was never released, so the
    // unplugging itself has to let go of it.
    EXPECT_EQ(Input::padNames()[pad], "");
    EXPECT_FALSE(Input::KeyHeld(static_cast<KeyCode>(331)));
}

}  // namespace
