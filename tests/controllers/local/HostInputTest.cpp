/*
 * Drives the host's own input with simulated touches, tilts, pads and keys, and reads back what
 * InputManager and InputPad make of them. Device state is set on InputSystem and read after a
 * frame has run, so the order is set, run, check. Edges such as IsButtonDown depend on the frame
 * before, which makes the sequence of steps part of each test.
 */
#include "controllers/local/InputManager.h"
#include "controllers/local/InputMap.h"
#include "controllers/local/InputPad.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "support/TestWorld.h"

namespace {

using enum InputAction;

struct HostInput : testing::Test {
    // Plays one tap over three frames: down is seen in the first frame alone, pressed lasts while
    // the finger stays, and up comes with the release. A refused tap must stay silent in all three
    // phases.
    bool TapAccepts(Vec2 position)
    {
        devices.SetTouch({0, position, TouchPhase::Began});
        world.RunFrame();
        const bool accepted = input.IsButtonDown(Accept);
        world.RunFrame();
        EXPECT_FALSE(input.IsButtonDown(Accept));
        EXPECT_EQ(input.IsButtonPressed(Accept), accepted);
        devices.SetTouch({0, position, TouchPhase::Ended});
        world.RunFrame();
        EXPECT_EQ(input.IsButtonUp(Accept), accepted);
        return accepted;
    }

    // Must stay the first member: the two references below are initialised after it, and input
    // points at a component added to this world.
    TestWorld world;
    InputSystem& devices = Engine::Get<InputSystem>();
    InputManager& input = *world.Add("- use: services/input")->GetComponent<InputManager>();
};

TEST_F(HostInput, QuartersOfTheScreenFollowTheResolution)
{
    EXPECT_TRUE(TapAccepts({700, 200}));
    EXPECT_FALSE(TapAccepts({700, 400}));
    EXPECT_FALSE(TapAccepts({600, 200}));
    Screen::SetResolution(1920, 1080);
    // The split now lies at 960 by 540, so 700 falls in the left half, while (1000, 400) is inside
    // the accepting quarter.
    EXPECT_FALSE(TapAccepts({700, 200}));
    EXPECT_TRUE(TapAccepts({1000, 400}));
}

TEST_F(HostInput, TiltGivesOneEdgeOnBothAxesAndAFurtherTiltIsAButton)
{
    // Each row builds on the one before, so their order matters. Holding 0.3 gives no second edge,
    // -0.6 reports Negative again together with Left, and 0.25 gives an edge straight from the
    // other side without a rest between.
    const struct {
        float tilt;
        bool positive, negative, left;
    } frames[] = {{0.3f, true, false, false},  {0.3f, false, false, false}, {0.1f, false, false, false},
                  {-0.3f, false, true, false}, {-0.6f, false, true, true},  {0.25f, true, false, false}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.tilt);
        devices.SetAcceleration({frame.tilt, 0, 0});
        world.RunFrame();
        for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            EXPECT_EQ(input.IsAxisDown(axis, AxisState::Positive), frame.positive);
            EXPECT_EQ(input.IsAxisDown(axis, AxisState::Negative), frame.negative);
        }
        EXPECT_EQ(input.IsButtonPressed(Left), frame.left);
        EXPECT_FALSE(input.IsAxisDown(Axis::Trigger_L, AxisState::Positive));
    }
}

TEST_F(HostInput, TheShippedMapCoversWhatMenusAndPadsAskFor)
{
    for (InputAction action : {Accept, Back, HotSpot, Options, OptionsAlt, Up, Down, Left, Right})
        EXPECT_FALSE(input.IsButtonDown(action));
    // An unmapped action also answers false, so the log is what tells it from one that is merely
    // not pressed.
    EXPECT_EQ(world.CountLogged("not mapped"), 0);
    for (const auto& row : input._inputMap->_inputs)
        EXPECT_TRUE(XBOXPadMapping::Parse(row.xbox) && DS4PadMapping::Parse(row.ps4)) << EnumName(row._action);
    // Walks the enum by number from Tap_0 to Pause, so a missing row and a duplicate one both
    // fail.
    for (int action = static_cast<int>(Tap_0); action <= static_cast<int>(Pause); ++action)
        EXPECT_EQ(std::ranges::count(input._inputMap->_inputs, InputAction(action), &InputMap::ActionInput::_action),
                  1);

    world.ExpectError("Button 'NextLevel' is not mapped for device.");
    EXPECT_FALSE(input.IsButtonDown(NextLevel));
}

TEST_F(HostInput, SwitchesTheEventSystemsOfTheLatestScene)
{
    input.object().MakePersistent();
    world.WriteContent("menu.yaml",
                       "[{name: Gone, UiEventSystem: {}}, {name: Hidden, active: false, UiEventSystem: {}}]");
    world.Load("menu");
    // One event system is gone and the other inactive when the switch comes: the first must do no
    // harm, and the second must still follow.
    DestroyNow(Ref<SceneObject>(world.Object("Gone")));
    for (bool how : {false, true}) {
        input.EnableInput(how);
        EXPECT_EQ(world.Get<UiEventSystem>("Hidden").enabled(), how);
    }
}

TEST_F(HostInput, EachPadGetsTheLayoutOfItsNameAndTheKeyboardServesAll)
{
    InputMap map;
    // Accept is listed twice, and the checks below go by the second row: A, CROSS and Space.
    map._inputs = {
        {Accept, "B", "CIRCLE", KeyCode::D}, {Accept, "A", "CROSS", KeyCode::Space}, {Back, "b", "", KeyCode::None}};
    devices.SetPadName(1, "Wireless Controller");
    devices.SetPadName(2, "Wireless Gamepad");
    world.RunFrame();
    InputPad pads;
    pads.Init(map);
    EXPECT_EQ(world.CountLogged("Pad 'Wireless Gamepad (2)' detected."), 1);
    // Both values fit 350 + 20 * pad + button: pad 2 with button 0 gives 390, and pad 0 with
    // button 1 gives 351.
    EXPECT_EQ(static_cast<int>(XBOXPadMapping::GetKeyCodeOfButton(2, XboxButton::A)), 390);
    EXPECT_EQ(static_cast<int>(DS4PadMapping::GetKeyCodeOfButton(0, Ds4Button::CROSS)), 351);

    // The same button number goes down on both pads, yet it means Accept only on pad 1, whose name
    // selects the other layout.
    devices.SetPadButton(1, 1, true);
    devices.SetPadButton(2, 1, true);
    devices.SetPadAxis(1, PadAxis::LeftX, -1);
    world.RunFrame();
    EXPECT_TRUE(pads.IsButtonDown(Accept));
    EXPECT_FALSE(pads.IsButtonDown(Accept, 2));
    EXPECT_FALSE(pads.IsButtonDown(Back, 2));
    EXPECT_EQ(pads.GetAxis(Axis::Horizontal), -1);
    EXPECT_EQ(pads.GetAxis(Axis::Horizontal, 0), 0);

    devices.SetKey(KeyCode::Space, true);
    world.RunFrame();
    // No pad 5 was set up; the keyboard answers for whichever pad is asked about.
    EXPECT_TRUE(pads.IsButtonDown(Accept, 5));

    world.ExpectError("Joystick 0 does not contain 19");
    EXPECT_EQ(DS4PadMapping::GetKeyCodeOfButton(0, Ds4Button(19)), KeyCode::None);
}

}  // namespace
