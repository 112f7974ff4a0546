/*
 * Moves a slider by a fixed step and reports it.
 */
#include "frontend/widgets/SelectableSlider.h"

#include "engine/ui/UiSlider.h"

void SelectableSlider::Describe(Fields<SelectableSlider>& fields)
{
    fields.Inherit<SelectableUIElement>();
    fields.Add("slider", &SelectableSlider::slider);
    fields.Add("increment", &SelectableSlider::increment);
    fields.Add("sliderChangedEvent", &SelectableSlider::sliderChangedEvent);
}

void SelectableSlider::Nudge(float step)
{
    // From 0.95 on a range of 0 to 1, a step of 0.1 stops at 1. The event follows even if nothing
    // moved.
    slider->SetValue(Clamp(slider->value() + step, slider->minValue(), slider->maxValue()));
    sliderChangedEvent.Invoke();
}
