#pragma once

#include "frontend/widgets/SelectableUIElement.h"

class UiSlider;

/// An entry whose slider is nudged with left and right.
class SelectableSlider final : public SelectableUIElement {
public:
    static void Describe(Fields<SelectableSlider>& fields);

    void Right() override { Nudge(increment); }
    void Left() override { Nudge(-increment); }

private:
    void Nudge(float step);

    Ref<UiSlider> slider;
    float increment = 0.1f;
    ActionList sliderChangedEvent;
};
