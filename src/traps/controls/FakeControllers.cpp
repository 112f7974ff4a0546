/*
 * Turns key presses into the messages of a phone's widgets and hands them straight to a
 * PlayerControl, without passing through LevelControls. The base class polls the keys each frame
 * and calls OnInputChanged, which the tap and turn variants override, while the slider replaces
 * the polling itself.
 */
#include "traps/controls/FakeControllers.h"

#include "engine/input/Input.h"
#include "traps/controls/PlayerControl.h"

void FakeController::Describe(Fields<FakeController>& fields)
{
    fields.Add("controlIdx", &FakeController::controlIdx);
    fields.Add("_playerControl", &FakeController::_playerControl);
}

void FakeController::OnFrame()
{
    // Indices 1 to 3 read keys 2 to 4, and any other index reads key 1.
    const KeyCode key = DigitKey(controlIdx >= 1 && controlIdx <= 3 ? 1 + controlIdx : 1);
    if (Input::KeyDown(key) || Input::KeyDown(KeyCode::Space))
        OnInputChanged(true, true);
    else if (Input::KeyHeld(key) || Input::KeyHeld(KeyCode::Space))
        OnInputChanged(false, true);
}

KeyCode FakeController::DigitKey(int digit)
{
    return digit >= 0 && digit <= 9 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit) : KeyCode::None;
}

void FakeTapController::OnInputChanged(bool justPressed, bool status)
{
    MsgEvtTapChanged tap;
    tap.controlIndex = controlIdx;
    tap.justPressed = justPressed;
    tap.status = status;
    _playerControl->OnTapChanged(tap);
}

void FakeAccelGyroController::OnInputChanged(bool justPressed, bool /*status*/)
{
    // Holding the key sends nothing more, so each press is one turn.
    if (justPressed) {
        MsgEvtAccelGyroTurned turn;
        turn.controlIndex = controlIdx;
        turn.direction = 1;
        _playerControl->OnAccelerometerTurned(turn);
    }
}

void FakeSlideController::OnFrame()
{
    const KeyCode key = DigitKey(1 + controlIdx);
    MsgEvtSpringManipulated slide;
    slide.controlIndex = controlIdx;
    slide.justPressed = Input::KeyDown(key);
    slide.justReleased = !slide.justPressed && Input::KeyUp(key);
    slide.pressing = slide.justPressed || Input::KeyHeld(key);
    if (!slide.pressing && !slide.justReleased)
        return;
    // The pull starts at 0 on a press, grows by the frame time and stops at 1: half a second of
    // holding gives about 0.5. A release reports 0 as well.
    compression = slide.justPressed || slide.justReleased ? 0 : Clamp01(compression + Time::delta());
    slide.compression = compression;
    _playerControl->OnSpringManipulated(slide);
}
