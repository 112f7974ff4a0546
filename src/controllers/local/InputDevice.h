#pragma once

#include "controllers/local/IInput.h"
#include "engine/core/PerRun.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <map>

/// The host device as an input source: a key, a touch or click in a quarter of the screen, or a tilt to one side.
/// All instances share one set of tables, and the joystick index means nothing here.
class InputDevice final : public IInput<InputDevice> {
public:
    enum class DeviceInput { None, UpLeftTap, UpRightTap, DownLeftTap, DownRightTap, RollLeft, RollRight };

    void Init(const InputMap& inputMap) override;
    void Deinit();
    bool IsInitialized() const override { return !_buttonsMap->empty(); }

    bool IsButtonDown(InputAction action) const override;
    bool IsButtonUp(InputAction action) const override;
    bool IsButtonPressed(InputAction action) const override;
    /// Every axis reads the sideways tilt: -1, 0 or 1.
    float GetAxis(Axis axis) const override;

    bool IsButtonDown(InputAction action, int) const override { return IsButtonDown(action); }
    bool IsButtonUp(InputAction action, int) const override { return IsButtonUp(action); }
    bool IsButtonPressed(InputAction action, int) const override { return IsButtonPressed(action); }
    float GetAxis(Axis axis, int) const override { return GetAxis(axis); }

private:
    struct TQuadrant {
        bool Contains(Vec2 screenPoint) const;

        bool _down;
        bool _left;
    };
    using Acceleration = bool (*)();

    static constexpr TQuadrant UpLeft{false, true};
    static constexpr TQuadrant UpRight{false, false};
    static constexpr TQuadrant DownLeft{true, true};
    static constexpr TQuadrant DownRight{true, false};

    static bool IsTriggered(InputAction action, bool pointerCounts, bool (*keyCounts)(KeyCode));

    static inline PerRun<std::map<InputAction, TQuadrant>> _buttonsMap;
    static inline PerRun<std::map<InputAction, Acceleration>> _accelerationMap;
    static inline PerRun<std::map<InputAction, KeyCode>> _keysMap;
};
