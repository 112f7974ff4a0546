#pragma once

#include "controllers/local/IInput.h"
#include "engine/scene/Component.h"

class InputDevice;
class UiEventSystem;

/// The host's own input, which the menus ask besides the phones. It also switches the interface's pointer handling off
/// during scene fades.
class InputManager final : public Component {
public:
    /// The axis edges are ready before any menu asks for them.
    static constexpr int kRunOrder = -1;
    static constexpr int _numJoystick = 8;
    static inline Ref<InputManager> instance;

    static void Describe(Fields<InputManager>& fields);

    InputManager();
    void OnCreate() override;
    void OnFrame() override;

    bool IsButtonDown(InputAction action) const { return _inputController->IsButtonDown(action); }
    bool IsButtonDown(InputAction action, int joystickIdx) const
    {
        return _inputController->IsButtonDown(action, joystickIdx);
    }
    bool IsButtonUp(InputAction action) const { return _inputController->IsButtonUp(action); }
    bool IsButtonUp(InputAction action, int joystickIdx) const
    {
        return _inputController->IsButtonUp(action, joystickIdx);
    }
    bool IsButtonPressed(InputAction action) const { return _inputController->IsButtonPressed(action); }
    bool IsButtonPressed(InputAction action, int joystickIdx) const
    {
        return _inputController->IsButtonPressed(action, joystickIdx);
    }
    float GetAxis(Axis axis) const { return _inputController->GetAxis(axis); }
    float GetAxis(Axis axis, int joystickIdx) const { return _inputController->GetAxis(axis, joystickIdx); }
    /// Horizontal or Vertical has just swung to that side, or that side's direction button went down.
    bool IsAxisDown(Axis axis, AxisState state) const;

    /// Reaches the interface only: the questions above are answered either way.
    void EnableInput(bool how);
    bool isInputEnabled() const { return _enabled; }

    std::shared_ptr<InputMap> _inputMap;

private:
    static constexpr std::size_t kAxesWithEdges = 2;

    void UpdateAxis(Axis axis);
    void CollectEventSystems();

    std::unique_ptr<IInput<InputDevice>> _inputController;
    bool _enabled = false;
    std::array<AxisState, kAxesWithEdges> axisState{};
    std::array<bool, kAxesWithEdges> axisJustPressed{};
    std::vector<Ref<UiEventSystem>> allEventSystemOnScene;
};
