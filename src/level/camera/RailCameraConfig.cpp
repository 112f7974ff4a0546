/*
 * Exposes the rail set-up's fields and, after the base class has done its own creation, collects
 * the extent triggers among its children.
 */
#include "level/camera/RailCameraConfig.h"

#include "level/camera/OnAreaEnterExtent.h"

void RailCameraConfig::Describe(Fields<RailCameraConfig>& fields)
{
    fields.Add("railPointsParent", &RailCameraConfig::railPointsParent);
    fields.Add("_extentStart", &RailCameraConfig::_extentStart);
}

void RailCameraConfig::OnCreate()
{
    CameraConfig::OnCreate();
    extentsTriggers = GetComponentsInChildren<OnAreaEnterExtent>(Search::All);
}
