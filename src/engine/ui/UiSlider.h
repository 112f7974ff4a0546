#pragma once

#include "engine/scene/Component.h"

class UiImage;

/// A value in a range, shown as the fill of an image.
class UiSlider final : public Component {
public:
    static void Describe(Fields<UiSlider>& fields);

    float minValue() const { return min; }
    float maxValue() const { return max; }
    float value() const { return Clamp(current, min, max); }
    void SetValue(float value);

    void OnActivate() override { ShowValue(); }
    void OnFieldsChanged() override { ShowValue(); }

private:
    void ShowValue();

    float min = 0.0f;
    float max = 1.0f;
    float current = 0.0f;
    Ref<UiImage> fillImage;
};
