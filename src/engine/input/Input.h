#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Quat.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The host's own keyboard, pointer, pads and sensors, as latched at the start of the frame. "Down" and "Up" are true
/// for the one frame of the change. Positions are screen pixels from the bottom left. Tests feed it through
/// `InputSystem`.
namespace Input {

bool KeyDown(KeyCode key);
bool KeyUp(KeyCode key);
bool KeyHeld(KeyCode key);

/// Button 0 is the main one, 1 the secondary, 2 the middle one.
bool PointerDown(int button = 0);
bool PointerUp(int button = 0);
bool PointerHeld(int button = 0);
Vec2 pointerPosition();
void SetCursorVisible(bool visible);

/// One for each slot; empty where no pad is attached.
std::span<const std::string> padNames();
/// An axis of content/settings/input_axes.yaml.
float NamedAxis(std::string_view name);

std::span<const Touch> touches();
/// Makes the first finger move the pointer and press its main button.
void SetTouchActsAsPointer(bool acts);

/// In g, with x towards the screen's right edge. Zero on a desktop.
Vec3 acceleration();
/// No rotation until the gyroscope is switched on.
Quat attitude();
void SetGyroscopeEnabled(bool enabled);

}  // namespace Input
