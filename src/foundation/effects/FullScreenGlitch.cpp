/*
 * Supplies the camera pass with one material, made on first use, and sends it the current stripes
 * on each call, so animated values reach the shader without a new material.
 */
#include "foundation/effects/FullScreenGlitch.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

void FullScreenGlitch::StripeValueType::Describe(Fields<StripeValueType>& fields)
{
    fields.Add("y", &StripeValueType::y);
    fields.Add("size", &StripeValueType::size);
    fields.Add("displacement", &StripeValueType::displacement);
}

void FullScreenGlitch::Describe(Fields<FullScreenGlitch>& fields)
{
    fields.Add("shader", &FullScreenGlitch::shader);
    fields.Add("stripe0", &FullScreenGlitch::stripe0);
    fields.Add("stripe1", &FullScreenGlitch::stripe1);
    fields.Add("stripe2", &FullScreenGlitch::stripe2);
    fields.Add("stripe3", &FullScreenGlitch::stripe3);
}

Material* FullScreenGlitch::PreparePass()
{
    // The shader is read only here; assigning another once the material exists changes nothing.
    if (!material) {
        material = Material::Create(shader ? shader : Content::Load<Shader>("glitch"));
        material->SetInt("arrayLength", 4);
    }
    // Turns four stripes into one array per field: y values of 0.1, 0.3, 0.5 and 0.7 become
    // stripesY in that order.
    const auto send = [this](std::string_view property, float StripeValueType::*value) {
        material->SetFloatArray(property, std::array{stripe0.*value, stripe1.*value, stripe2.*value, stripe3.*value});
    };
    send("stripesY", &StripeValueType::y);
    send("stripesSize", &StripeValueType::size);
    send("stripesDisplacement", &StripeValueType::displacement);
    return material.get();
}
