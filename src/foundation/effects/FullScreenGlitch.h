#pragma once

#include "engine/render/PostProcess.h"

class Shader;

/// While enabled, shoves four horizontal stripes of its camera's picture sideways. An animator moves the stripes.
class FullScreenGlitch final : public CameraPass {
public:
    /// In fractions of the screen.
    struct StripeValueType {
        static void Describe(Fields<StripeValueType>& fields);

        float y = 0;
        float size = 0;
        float displacement = 0;
    };

    static void Describe(Fields<FullScreenGlitch>& fields);

    Material* PreparePass() override;

    StripeValueType stripe0, stripe1, stripe2, stripe3;

private:
    std::shared_ptr<Shader> shader;  // by default the glitch shader
};
