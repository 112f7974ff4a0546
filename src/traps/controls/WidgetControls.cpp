/*
 * Passes messages from a phone's widgets on to the traps they work, adding input effects for
 * sliders and wheels. The plain controls forward a message unchanged, while the tap control first
 * asks the traps whether they can change state. The slider and wheel controls go trap by trap and
 * look at which effects are already running, so that a stream of messages does not restart them.
 */
#include "traps/controls/WidgetControls.h"

#include "traps/Trap.h"

#include <algorithm>

namespace {

// What the input effects of a slider's trap and of a wheel's trap stand for.
constexpr int kPressEffect = 0;
constexpr int kReleaseEffect = 1;
constexpr int kSpinBackEffect = 0;
constexpr int kSpinForthEffect = 1;

/// Less than this is a finger resting on the widget.
constexpr float kMinCompression = 0.1f;
constexpr float kMinSpin = 0.1f;

void ShowSpin(Trap& trap, const MsgEvtWheelSpun& data)
{
    // A delta of exactly 0.1 still counts as rest. With -0.5 while pressed, the forth effect is
    // killed and the back effect launched, unless the latter is already running.
    if (!data.pressed || std::abs(data.delta) <= kMinSpin) {
        trap.KillAllInputEffects();
        return;
    }
    const bool back = data.delta < 0;
    const int wanted = back ? kSpinBackEffect : kSpinForthEffect;
    if (!trap.IsInputFxLaunched(wanted)) {
        trap.KillInputEffect(back ? kSpinForthEffect : kSpinBackEffect);
        trap.LaunchInputEffect(wanted, true);
    }
}

}  // namespace

void TapControl::OnTapChanged(const MsgEvtTapChanged& data)
{
    // One trap that cannot change holds the message back from the others too, which keeps the
    // group in step.
    if (std::all_of(traps.begin(), traps.end(), [](const Ref<Trap>& trap) { return trap->canChangeState(); }))
        Forward(&Trap::OnTapChanged, data);
}

void SlideControl::OnSpringManipulated(const MsgEvtSpringManipulated& data)
{
    for (const Ref<Trap>& trap : traps) {
        trap->OnSpringManipulated(data);
        if (data.pressing && data.compression > kMinCompression && !trap->IsInputFxLaunched(kPressEffect))
            trap->LaunchInputEffect(kPressEffect, false);
        // A release shows only after a press that showed, so a touch that stayed at 0.1 or less
        // ends without an effect.
        if (data.justReleased && trap->IsInputFxLaunched(kPressEffect)) {
            trap->KillInputEffect(kPressEffect);
            trap->LaunchInputEffect(kReleaseEffect, false);
        }
    }
}

void SpinControl::OnWheelSpun(const MsgEvtWheelSpun& data)
{
    if (!object().activeSelf())
        return;
    for (const Ref<Trap>& trap : traps) {
        ShowSpin(*trap, data);
        trap->OnWheelSpun(data);
    }
}

void AccelControl::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data)
{
    Forward(&Trap::OnAccelerometerMoved, data);
}

void AccelControl::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data)
{
    Forward(&Trap::OnAccelerometerTurned, data);
}

void AccelControl::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data)
{
    Forward(&Trap::OnAccelerometerAngularVelocityChangued, data);
}

void AccelerometerControl::OnWheelSpun(const MsgEvtWheelSpun& data)
{
    Forward(&Trap::OnWheelSpun, data);
}

void SwipeControl::OnSwipeMoved(const MsgEvtSwipeMoved& data)
{
    Forward(&Trap::OnSwipeMoved, data);
}
