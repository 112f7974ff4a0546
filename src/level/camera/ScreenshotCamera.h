#pragma once

#include "engine/scene/Component.h"

/// Holds the fog at distances that suit a still picture.
class ScreenshotCamera final : public Component {
public:
    static void Describe(Fields<ScreenshotCamera>& fields);

    void OnFrame() override;

private:
    bool showUI = false;
    bool useCustomFogDistance = false;
    float distanceFogStart = 30;
    float distanceFogEnd = 120;
};
