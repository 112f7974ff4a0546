#include "foundation/effects/Effect.h"

void Effect::Describe(Fields<Effect>& fields)
{
    fields.Add("effectTemplate", &Effect::effectTemplate);
    fields.Add("launchOffset", &Effect::launchOffset);
    fields.Add("minRandomizeOffset", &Effect::minRandomizeOffset);
    fields.Add("maxRandomizeOffset", &Effect::maxRandomizeOffset);
    fields.Add("rotationOffset", &Effect::rotationOffset);
    fields.Add("minRandomRotation", &Effect::minRandomRotation);
    fields.Add("maxRandomRotation", &Effect::maxRandomRotation);
    fields.Add("scale", &Effect::scale);
    fields.Add("tracksPosition", &Effect::tracksPosition);
    fields.Add("tracksRotation", &Effect::tracksRotation);
    fields.Add("hideWithTrackedObject", &Effect::hideWithTrackedObject);
    fields.Add("lookAtObject", &Effect::lookAtObject);
    fields.Add("lookAtOffset", &Effect::lookAtOffset);
    fields.Add("_timeToKill", &Effect::_timeToKill);
}
