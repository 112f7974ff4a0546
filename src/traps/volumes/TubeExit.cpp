/*
 * Registers three references on top of the fields inherited from Platform, and defines no
 * behaviour of its own.
 */
#include "traps/volumes/TubeExit.h"

#include "creatures/paths/WayPoint.h"
#include "engine/render/Camera.h"

void TubeExit::Describe(Fields<TubeExit>& fields)
{
    fields.Inherit<Platform>();
    fields.Add("pipeTransform", &TubeExit::pipeTransform);
    fields.Add("exitWP", &TubeExit::exitWP);
    fields.Add("winCamera", &TubeExit::winCamera);
}
