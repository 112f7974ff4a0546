/*
 * Fades a camera from the look it shows to another by way of a private working profile. FadeTo
 * snapshots the current look, fills the working profile from the target, puts the start values
 * back into the parts that blend, and installs it. OnFrame then advances the timer and has Blend
 * rewrite those parts, until the target itself takes the working profile's place.
 */
#include "level/camera/PostProcessFader.h"

#include "engine/render/PostProcess.h"

PostProcessFader::PostProcessFader()
    : srcFadeProfile(std::make_shared<PostProfile>()), fadeProfile(std::make_shared<PostProfile>())
{}

void PostProcessFader::Describe(Fields<PostProcessFader>& fields)
{
    fields.Add("curve", &PostProcessFader::curve);
    fields.Add("time", &PostProcessFader::time);
    fields.Add("fadeVignetting", &PostProcessFader::fadeVignetting);
    fields.Add("fadeBloom", &PostProcessFader::fadeBloom);
}

void PostProcessFader::OnCreate()
{
    postProcessingBehaviour = GetComponent<PostProcess>();
}

void PostProcessFader::FadeTo(std::shared_ptr<PostProfile> profile)
{
    if (!profile || !postProcessingBehaviour->profile) {
        Log::Warning("[PostProcessFader] {} needs a profile to fade from and one to fade to", name());
        return;
    }
    // Must come before fadeProfile is refilled: during a fade the shown profile is fadeProfile
    // itself, so a new fade starts from the half-blended look.
    srcFadeProfile->CopyFrom(*postProcessingBehaviour->profile);
    targetProfile = std::move(profile);
    fadeProfile->CopyFrom(*targetProfile);
    if (fadeVignetting) {
        fadeProfile->vignette = srcFadeProfile->vignette;
        // On or off and rounded have no in-between, so they take the target's value at once.
        fadeProfile->vignette.enabled = targetProfile->vignette.enabled;
        fadeProfile->vignette.rounded = targetProfile->vignette.rounded;
    }
    if (fadeBloom) {
        fadeProfile->bloom = srcFadeProfile->bloom;
        fadeProfile->bloom.enabled = targetProfile->bloom.enabled;
    }
    postProcessingBehaviour->profile = fadeProfile;
    timer = 0;
    fading = true;
}

void PostProcessFader::OnFrame()
{
    if (!fading)
        return;
    if (postProcessingBehaviour->profile != fadeProfile) {
        Log::Error("[PostProcessFader] Someone changed profile in the middle of the fading! Canceling fade.");
        fading = false;
        return;
    }
    // Capped at time, so a time of 0 ends the fade on its first frame and never divides by zero;
    // 0.25 s into 0.5 s evaluates the curve at 0.5.
    timer = std::min(timer + Time::delta(), time);
    if (timer < time) {
        Blend(curve.Evaluate(timer / time));
    } else {
        fading = false;
        postProcessingBehaviour->profile = targetProfile;
    }
}

void PostProcessFader::Blend(float t)
{
    if (fadeVignetting) {
        const VignetteSettings& from = srcFadeProfile->vignette;
        const VignetteSettings& to = targetProfile->vignette;
        VignetteSettings& shown = fadeProfile->vignette;
        shown.color = Lerp(from.color, to.color, t);
        shown.center = Lerp(from.center, to.center, t);
        shown.intensity = Lerp(from.intensity, to.intensity, t);
        shown.smoothness = Lerp(from.smoothness, to.smoothness, t);
        shown.roundness = Lerp(from.roundness, to.roundness, t);
        shown.opacity = Lerp(from.opacity, to.opacity, t);
    }
    // Other bloom settings keep their starting values until the target is installed.
    if (fadeBloom)
        fadeProfile->bloom.intensity = Lerp(srcFadeProfile->bloom.intensity, targetProfile->bloom.intensity, t);
}
