#pragma once

#include "engine/scene/Component.h"

/// Keeps the long frame in which a scene loads from counting as game time. Its object lasts for one frame.
class FirstFrameDeltaCorrector final : public Component {
public:
    static void Describe(Fields<FirstFrameDeltaCorrector>& fields);

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    float _maximumDeltaTime = 0.033f;
    bool _pauseUntilStabilize = false;
    float defaultMaxDeltaTime = 0;
    float defaultTimeScale = 1;
};
