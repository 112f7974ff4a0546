#pragma once

#include "engine/scene/Component.h"

/// A short random shake of the camera's local position.
class Shake final : public Component {
public:
    struct TShakeParams {
        static void Describe(Fields<TShakeParams>& fields)
        {
            fields.Add("duration", &TShakeParams::duration);
            fields.Add("magnitude", &TShakeParams::magnitude);
        }

        float duration = 0.1f;  // seconds
        float magnitude = 0.1f;
    };

    /// Refused while the camera is being moved, or while a shake of this priority or a higher one runs.
    void DoShake(TShakeParams parameters, int priority);

    void OnDeactivate() override;

private:
    /// True unless an interpolator of that kind is moving the object.
    template <class T>
    bool CheckInterpolator() const;
    Routine CoDoShake(TShakeParams parameters, int priority);
    void Settle();

    int _currShakePriority = 0;
    bool _shaking = false;
    Vec3 restPosition;
};
