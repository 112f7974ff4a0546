/*
 * Feeds the shared interpolation with the camera's field of view, read at the start and rewritten
 * as it runs.
 */
#include "foundation/interpolation/FovInterpolator.h"

#include "engine/render/Camera.h"

float FovInterpolator::GetSrc() const
{
    return GetComponent<Camera>()->fieldOfView;
}

void FovInterpolator::Lerp(float src, float dst, float lerp)
{
    GetComponent<Camera>()->fieldOfView = ::Lerp(src, dst, _curve.Evaluate(lerp));
}
