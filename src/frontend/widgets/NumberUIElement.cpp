#include "frontend/widgets/NumberUIElement.h"

#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

void NumberUIElement::Describe(Fields<NumberUIElement>& fields)
{
    fields.Inherit<SelectableUIElement>();
    fields.Add("valueText", &NumberUIElement::valueText);
    fields.Add("meter", &NumberUIElement::meter);
    fields.Add("min", &NumberUIElement::min);
    fields.Add("max", &NumberUIElement::max);
}

void NumberUIElement::ChangeNumber(int step)
{
    // The step comes from a phone, and may be large enough to overflow the sum.
    SetValue(GetValue() + std::clamp(step, min - max, max - min));
}

void NumberUIElement::UpdateValue(int newValue)
{
    value = std::clamp(newValue, min, max);
    valueText->SetText(std::to_string(value));
    if (meter)
        meter->SetValue(NormalizedValue());
}
