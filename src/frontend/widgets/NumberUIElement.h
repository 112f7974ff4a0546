#pragma once

#include "frontend/widgets/SelectableUIElement.h"

class UiSlider;
class UiText;

/// An entry whose number is stepped with left and right.
class NumberUIElement : public SelectableUIElement {
public:
    static void Describe(Fields<NumberUIElement>& fields);

    void Right() override { ChangeNumber(1); }
    void Left() override { ChangeNumber(-1); }
    virtual void ChangeNumber(int step);
    virtual void SetValue(int newValue) { UpdateValue(newValue); }
    virtual int GetValue() const { return value; }

    /// Clamps and shows the number, and tells nobody.
    void UpdateValue(int newValue);
    float NormalizedValue() const { return static_cast<float>(value - min) / static_cast<float>(max); }

private:
    Ref<UiText> valueText;
    Ref<UiSlider> meter;  // optional
    int min = 0;
    int max = 10;
    int value = 0;
};
