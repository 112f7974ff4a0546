/*
 * Stores the number unclamped, since value() clamps on reading, and passes its place between min
 * and max to the fill image, if one is set.
 */
#include "engine/ui/UiSlider.h"

#include "engine/ui/UiImage.h"

void UiSlider::Describe(Fields<UiSlider>& fields)
{
    fields.Add("minValue", &UiSlider::min);
    fields.Add("maxValue", &UiSlider::max);
    fields.Add("value", &UiSlider::current);
    fields.Add("fillImage", &UiSlider::fillImage);
}

void UiSlider::SetValue(float value)
{
    current = value;
    ShowValue();
}

void UiSlider::ShowValue()
{
    if (fillImage)
        fillImage->SetFillAmount(InverseLerp(min, max, current));
}
