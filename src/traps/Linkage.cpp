/*
 * Gears this object's local pose to another object's movement. `OnBegin` records both rest poses,
 * and each late frame works out the pose afresh from them, so no error builds up and a returning
 * driver brings the object back to rest.
 */
#include "traps/Linkage.h"

void Linkage::Describe(Fields<Linkage>& fields)
{
    fields.Add("driver", &Linkage::driver);
    fields.Add("along", &Linkage::along);
    fields.Add("move", &Linkage::move);
    fields.Add("turn", &Linkage::turn);
    fields.Add("grow", &Linkage::grow);
}

void Linkage::OnBegin()
{
    driverRest = driver->localPosition();
    restPosition = object().localPosition();
    restRotation = object().localRotation();
    restScale = object().localScale();
}

void Linkage::OnLateFrame()
{
    // With `along` (0, 1, 0) and a driver that went from y 1 to y 3, travel is 2, and a `move` of
    // (0.5, 0, 0) shifts x by 1. The length of `along` scales the travel, and movement across it
    // counts for nothing.
    const float travel = Dot(driver->localPosition() - driverRest, along);
    object().SetLocalPosition(restPosition + move * travel);
    object().SetLocalRotation(restRotation * turned.Of(turn * travel));
    object().SetLocalScale(restScale + grow * travel);
}
