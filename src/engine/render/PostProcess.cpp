/*
 * Ties the keys of content to the members of the effect settings, the profile and the two
 * components. A PostProfile nests the bloom, vignette and grading settings, each with a Describe
 * of its own for its inner keys. No effect is run here.
 */
#include "engine/render/PostProcess.h"

#include "engine/render/Material.h"

void BloomSettings::Describe(Fields<BloomSettings>& fields)
{
    fields.Add("enabled", &BloomSettings::enabled);
    fields.Add("intensity", &BloomSettings::intensity);
    fields.Add("threshold", &BloomSettings::threshold);
}

void VignetteSettings::Describe(Fields<VignetteSettings>& fields)
{
    fields.Add("enabled", &VignetteSettings::enabled);
    fields.Add("color", &VignetteSettings::color);
    fields.Add("center", &VignetteSettings::center);
    fields.Add("intensity", &VignetteSettings::intensity);
    fields.Add("smoothness", &VignetteSettings::smoothness);
    fields.Add("roundness", &VignetteSettings::roundness);
    fields.Add("opacity", &VignetteSettings::opacity);
    fields.Add("rounded", &VignetteSettings::rounded);
}

void GradingSettings::Describe(Fields<GradingSettings>& fields)
{
    fields.Add("enabled", &GradingSettings::enabled);
    fields.Add("exposure", &GradingSettings::exposure);
    fields.Add("contrast", &GradingSettings::contrast);
    fields.Add("saturation", &GradingSettings::saturation);
    fields.Add("filter", &GradingSettings::filter);
}

// The values live in the base PostEffects, which has no Describe of its own. A value added there
// needs a line here too, while CopyFrom takes it along by itself.
void PostProfile::Describe(Fields<PostProfile>& fields)
{
    fields.Add("antiAliasing", &PostProfile::antiAliasing);
    fields.Add("bloom", &PostProfile::bloom);
    fields.Add("vignette", &PostProfile::vignette);
    fields.Add("colorGrading", &PostProfile::colorGrading);
    fields.Add("chromaticAberration", &PostProfile::chromaticAberration);
    fields.Add("grain", &PostProfile::grain);
}

void PostProcess::Describe(Fields<PostProcess>& fields)
{
    fields.Add("profile", &PostProcess::profile);
}

void CameraPass::Describe(Fields<CameraPass>& fields)
{
    // Left unset, it makes the base PreparePass return null, which skips the pass.
    fields.Add("material", &CameraPass::material);
}
