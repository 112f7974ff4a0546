/*
 * Fires a launcher from the messages of a hand-worked spring. A first press makes the platform
 * kinematic, further presses load it and move it by interpolation, and letting go, or easing off
 * far enough, hands it back to physics and throws with the greatest load reached.
 */
#include "traps/launchers/TrapLauncherSpring.h"

#include "engine/physics/RigidBody.h"
#include "foundation/interpolation/PositionInterpolator.h"

void SpringPlattform::Describe(Fields<SpringPlattform>& fields)
{
    fields.Add("body", &SpringPlattform::body);
    fields.Add("bottomLimit", &SpringPlattform::bottomLimit);
}

void SpringPlattform::OnCreate()
{
    positionInterpolator = GetComponent<PositionInterpolator>();
}

void SpringPlattform::startCompressing()
{
    body->SetKinematic(true);
    // Taken anew at each press, so compress measures from wherever the platform rests at that
    // moment.
    initialPosition = object().localPosition();
}

void SpringPlattform::compress(float displacement)
{
    positionInterpolator->InterpolateTo(Lerp(initialPosition, bottomLimit->localPosition(), displacement), true);
}

void SpringPlattform::release()
{
    positionInterpolator->CancelInterpolation();
    body->SetKinematic(false);
}

void TrapLauncherSpring::Describe(Fields<TrapLauncherSpring>& fields)
{
    fields.Inherit<TrapLauncher>();
    fields.Add("_decompressThreshold", &TrapLauncherSpring::_decompressThreshold);
    fields.Add("springPlattform", &TrapLauncherSpring::springPlattform);
}

void TrapLauncherSpring::OnSpringManipulated(const MsgEvtSpringManipulated& data)
{
    if (_released) {
        // This message only starts the compression; its value is not used, and loading begins with
        // the next one.
        if (data.pressing) {
            springPlattform->startCompressing();
            _released = false;
        }
    } else if (data.justReleased) {
        Release();
    } else if (data.pressing) {
        Load(Clamp01(data.compression));
    }
}

void TrapLauncherSpring::OnDeviceDisconnected()
{
    // Zeroed before Release, so that Launch finds too small a load and throws nobody, given a
    // `minCompression` above 0.
    _normalizedCompression = 0;
    Release();
    TrapLauncher::OnDeviceDisconnected();
}

void TrapLauncherSpring::Load(float compression)
{
    // With a threshold of 0.1 and a peak of 0.8, easing to 0.75 keeps the load, while 0.65 fires
    // it.
    if (_normalizedCompression > compression + _decompressThreshold) {
        Release();
        return;
    }
    // The peak is kept for the throw, while the platform follows the current value.
    _normalizedCompression = std::max(_normalizedCompression, compression);
    springPlattform->compress(compression);
}

void TrapLauncherSpring::Release()
{
    springPlattform->release();
    Launch();
    // Reset only after Launch, which reads the load.
    _normalizedCompression = 0;
    _released = true;
}
