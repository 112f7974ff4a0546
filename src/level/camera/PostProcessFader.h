#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class PostProcess;
class PostProfile;

/// Changes its camera's look: the vignette and the bloom blend, and everything else switches at once.
class PostProcessFader final : public Component {
public:
    static void Describe(Fields<PostProcessFader>& fields);

    PostProcessFader();
    void OnCreate() override;
    void OnFrame() override;

    void FadeTo(std::shared_ptr<PostProfile> profile);
    /// Leaves the look as it is.
    void StopFade() { fading = false; }

    float time = 0.5f;  // seconds that the next fade takes

private:
    void Blend(float t);

    std::shared_ptr<PostProfile> srcFadeProfile, fadeProfile;
    Curve curve = Curve::Linear(0, 0, 1, 1);
    bool fadeVignetting = true;
    bool fadeBloom = true;

    Ref<PostProcess> postProcessingBehaviour;
    std::shared_ptr<PostProfile> targetProfile;
    float timer = 0;
    bool fading = false;
};
