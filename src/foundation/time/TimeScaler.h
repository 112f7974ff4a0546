#pragma once

#include "engine/scene/Component.h"

/// The one owner of the engine's time scale: pausing and double speed go through here.
class TimeScaler final : public Component {
public:
    static inline Ref<TimeScaler> instance;

    static void Describe(Fields<TimeScaler>& fields);

    void Pause();
    void Resume() { _timeScale = 1; }
    void SetDefault(float value) { defaultValue = _timeScale = value; }

    void OnCreate() override { instance = this; }
    void OnFrame() override;

    float _timeScale = 1;  // reaches the engine in the next frame
    bool _x2 = false;      // double speed; setting it also lifts a pause

private:
    float defaultValue = 1;
};
