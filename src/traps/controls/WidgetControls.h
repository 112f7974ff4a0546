#pragma once

#include "traps/controls/PlayerControl.h"

// The control for each kind of widget.

/// A button. Its traps move together or not at all.
class TapControl final : public PlayerControl {
public:
    void OnTapChanged(const MsgEvtTapChanged& data) override;
};

/// A slider to pull and let go, with an effect for each.
class SlideControl final : public PlayerControl {
public:
    void OnSpringManipulated(const MsgEvtSpringManipulated& data) override;
};

/// A wheel, with a looping effect for each direction.
class SpinControl final : public PlayerControl {
public:
    void OnWheelSpun(const MsgEvtWheelSpun& data) override;
};

/// Tilting, turning and shaking the phone.
class AccelControl : public PlayerControl {
public:
    void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) override;
    void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;
    void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) override;
};

/// The gyroscope widget, which can also be spun like a wheel.
class AccelerometerControl final : public AccelControl {
public:
    void OnWheelSpun(const MsgEvtWheelSpun& data) override;
};

class SwipeControl final : public PlayerControl {
public:
    void OnSwipeMoved(const MsgEvtSwipeMoved& data) override;
};
