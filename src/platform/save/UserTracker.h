#pragma once

#include "engine/scene/Component.h"

/// Counts the play time that the next save adds to the hours played. It is game time, so a pause does not count.
class UserTracker final : public Component {
public:
    static inline Ref<UserTracker> instance;

    float timeSinceLastSave() const { return _timeSinceLastSave; }
    void ResetTimerSinceLastSave() { _timeSinceLastSave = 0; }

    void OnCreate() override { instance = this; }
    void OnFrame() override { _timeSinceLastSave += Time::delta(); }

private:
    float _timeSinceLastSave = 0;  // seconds
};
