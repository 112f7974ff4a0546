/*
 * Forwards input queries to an InputDevice and adds edge detection for two axes. OnCreate loads
 * the map into the device, and OnFrame then compares each axis with its state from the frame
 * before, which IsAxisDown reads. Separately, it keeps the scene's UiEventSystems so that
 * EnableInput can switch them together.
 */
#include "controllers/local/InputManager.h"

#include "controllers/local/InputMap.h"
#include "engine/ui/UiEventSystem.h"
#include "foundation/helpers/HScene.h"

namespace {

// Treats any axis but Horizontal as vertical, and any side but Positive as negative. IsAxisDown
// rules out other axes and Idle before calling it.
InputAction DirectionButton(Axis axis, AxisState side)
{
    if (axis == Axis::Horizontal)
        return side == AxisState::Positive ? InputAction::Right : InputAction::Left;
    return side == AxisState::Positive ? InputAction::Up : InputAction::Down;
}

}  // namespace

void InputManager::Describe(Fields<InputManager>& fields)
{
    fields.Add("_inputMap", &InputManager::_inputMap);
}

InputManager::InputManager() : _inputController(std::make_unique<InputDevice>()) {}

void InputManager::OnCreate()
{
    instance = this;
    _enabled = true;
    // The list of event systems is gathered anew on each scene load, since it belongs to one
    // scene.
    Scenes::onSceneLoaded().Subscribe(this, &InputManager::CollectEventSystems);
    if (_inputMap)
        _inputController->Init(*_inputMap);
    else
        Log::Error("{}: expected an _inputMap", DebugName());
}

void InputManager::OnFrame()
{
    UpdateAxis(Axis::Horizontal);
    UpdateAxis(Axis::Vertical);
}

bool InputManager::IsAxisDown(Axis axis, AxisState state) const
{
    const auto index = static_cast<std::size_t>(axis);
    // Must precede the array reads, as the other axes have indexes beyond the two entries.
    if (index >= kAxesWithEdges || state == AxisState::Idle)
        return false;
    return IsButtonDown(DirectionButton(axis, state)) || (axisJustPressed[index] && axisState[index] == state);
}

void InputManager::EnableInput(bool how)
{
    _enabled = how;
    // The references are tested because an event system may be gone since the list was gathered.
    for (const Ref<UiEventSystem>& eventSystem : allEventSystemOnScene)
        if (eventSystem)
            eventSystem->SetEnabled(how);
}

void InputManager::UpdateAxis(Axis axis)
{
    const auto index = static_cast<std::size_t>(axis);
    const float value = GetAxis(axis);
    const AxisState state = value > 0 ? AxisState::Positive : value < 0 ? AxisState::Negative : AxisState::Idle;
    // Must run before the stored state is replaced. A swing straight from Positive to Negative
    // counts as a new press, while holding one side counts only in its first frame.
    axisJustPressed[index] = state != AxisState::Idle && state != axisState[index];
    axisState[index] = state;
}

void InputManager::CollectEventSystems()
{
    allEventSystemOnScene = HScene::GetAllComponentsOnScene<UiEventSystem>();
}
