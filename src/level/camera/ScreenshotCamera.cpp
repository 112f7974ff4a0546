/*
 * Overwrites the current atmosphere's fog distances on each frame while the custom ones are
 * switched on.
 */
#include "level/camera/ScreenshotCamera.h"

#include "engine/render/Atmosphere.h"

void ScreenshotCamera::Describe(Fields<ScreenshotCamera>& fields)
{
    fields.Add("showUI", &ScreenshotCamera::showUI);
    fields.Add("useCustomFogDistance", &ScreenshotCamera::useCustomFogDistance);
    fields.Add("distanceFogStart", &ScreenshotCamera::distanceFogStart);
    fields.Add("distanceFogEnd", &ScreenshotCamera::distanceFogEnd);
}

void ScreenshotCamera::OnFrame()
{
    if (!useCustomFogDistance)
        return;
    // Switching the option off stops the writing but does not restore the earlier distances.
    Fog& fog = Atmosphere::current().fog;
    fog.start = distanceFogStart;
    fog.end = distanceFogEnd;
}
