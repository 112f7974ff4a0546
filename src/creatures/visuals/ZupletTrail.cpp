/*
 * Moves the trail's time towards a target each frame and switches renderer and component off once
 * a fade-out reaches zero. FadeTo switches both on again.
 */
#include "creatures/visuals/ZupletTrail.h"

#include "engine/render/TrailRenderer.h"

void ZupletTrail::OnCreate()
{
    trailRenderer = GetComponent<TrailRenderer>();
    originalTrailTime = targetTrailTime = trailRenderer->time;
}

void ZupletTrail::FadeTo(float time)
{
    targetTrailTime = time;
    SetRunning(true);
}

void ZupletTrail::OnFrame()
{
    // The step is the frame time, so a trail time of 0.5 takes half a second to fade.
    trailRenderer->time = MoveTowards(trailRenderer->time, targetTrailTime, Time::delta());
    // The target counts too, since a fade-in may still stand at zero.
    if (trailRenderer->time <= 0 && targetTrailTime <= 0)
        SetRunning(false);
}

void ZupletTrail::SetRunning(bool running)
{
    trailRenderer->SetEnabled(running);
    SetEnabled(running);
}

void ZupletTrail::ResetTrail()
{
    trailRenderer->Clear();
}
