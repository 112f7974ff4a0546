/*
 * Accumulates the turn in its own angles, wrapped at 360, and overwrites the object's rotation.
 */
#include "foundation/utilities/Rotate.h"

void Rotate::Describe(Fields<Rotate>& fields)
{
    fields.Add("speed", &Rotate::speed);
    fields.Add("unscaled", &Rotate::unscaled);
}

void Rotate::OnFrame()
{
    angle.y = Repeat(angle.y + speed * (unscaled ? Time::unscaledDelta() : Time::delta()), 360);
    object().SetEulerAngles(angle);
}
