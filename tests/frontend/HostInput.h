/*
 * Plays pointer clicks and key strokes into the engine's InputSystem as a press followed by a
 * release, and runs two frames after each, so the world updates in both states before the helper
 * returns.
 */
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

// The host's own buttons are quarters of the screen.
constexpr Vec2 kAccept{0.9f, 0.1f}, kBack{0.1f, 0.1f}, kHotSpot{0.1f, 0.9f};

inline void Click(TestWorld& world, Vec2 place)
{
    InputSystem& input = Engine::Get<InputSystem>();
    // Places are fractions of the screen: 0.9 across a screen 1000 wide becomes 900.
    input.SetPointerPosition({place.x * Screen::size().x, place.y * Screen::size().y});
    for (const bool isDown : {true, false}) {
        input.SetPointerButton(0, isDown);
        world.RunFrames(2);
    }
}

inline void Type(TestWorld& world, KeyCode key)
{
    for (const bool isDown : {true, false}) {
        Engine::Get<InputSystem>().SetKey(key, isDown);
        world.RunFrames(2);
    }
}
