#pragma once

#include "engine/scene/Component.h"

class UiRect;

/// A dial for tuning a `RotationalController`: a ray for the phone's tilt, and marks where things happen.
class RotationalControllerVisualFeedback final : public Component {
public:
    /// In degrees from upright, left positive.
    struct Reading {
        float angle, switchAngle, recoverAngle;
        bool isLeftArmed, isRightArmed;
    };

    static void Describe(Fields<RotationalControllerVisualFeedback>& fields);

    void Show(const Reading& reading);

private:
    Ref<UiRect> parentRectTransform, rayImageRectTransform;
    std::vector<Ref<UiRect>> switchAngleMarks;  // switch left and right, recover left and right
    float marksRadius = 0.1f;                   // of the screen's height
};
