/*
 * Answers questions about input from the state that InputSystem latched, so that answers agree
 * throughout a frame however often they are asked. Devices() looks the system up at each call and
 * State() is its latched half; device events reach that half only through BeginFrame. The setters
 * write switches on the system itself, which are not latched and so count at once.
 */
#include "engine/input/Input.h"

#include "engine/input/AxisTable.h"
#include "engine/input/InputSystem.h"

namespace Input {
namespace {

InputSystem& Devices()
{
    return Engine::Get<InputSystem>();
}
const InputState& State()
{
    return Devices().state();
}

}  // namespace

bool KeyDown(KeyCode key)
{
    return State().keys.wentDown(static_cast<int>(key));
}
bool KeyUp(KeyCode key)
{
    return State().keys.wentUp(static_cast<int>(key));
}
bool KeyHeld(KeyCode key)
{
    return State().keys.isHeld(static_cast<int>(key));
}

bool PointerDown(int button)
{
    return State().pointerButtons.wentDown(button);
}
bool PointerUp(int button)
{
    return State().pointerButtons.wentUp(button);
}
bool PointerHeld(int button)
{
    return State().pointerButtons.isHeld(button);
}
Vec2 pointerPosition()
{
    return State().pointerPosition;
}
void SetCursorVisible(bool visible)
{
    Devices().isCursorVisible = visible;
}
std::span<const std::string> padNames()
{
    return State().padNames;
}
float NamedAxis(std::string_view name)
{
    return Content::Load<AxisTable>("settings/input_axes")->ValueOf(name, State());
}

// The span looks into the latched list, which the next BeginFrame overwrites, so copy what must
// outlast the frame.
std::span<const Touch> touches()
{
    return State().touches;
}
void SetTouchActsAsPointer(bool acts)
{
    Devices().touchActsAsPointer = acts;
}

Vec3 acceleration()
{
    return State().acceleration;
}
Quat attitude()
{
    // The state goes on receiving attitudes while the switch is off; they are only hidden here.
    return Devices().isGyroscopeEnabled ? State().attitude : Quat::Identity();
}
void SetGyroscopeEnabled(bool enabled)
{
    Devices().isGyroscopeEnabled = enabled;
}

}  // namespace Input
