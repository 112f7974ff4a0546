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

private:
    Routine CoDoShake(TShakeParams parameters, int priority);

    int _currShakePriority = 0;
    bool _shaking = false;
};
