/*
 * Shows one stretch of belt in motion. The belt hands each piece its texture offset and speed, and
 * the piece slides its textures and passes the speed on to its wheel, if it has one.
 */
#include "traps/flow/ConveyorBeltPiece.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

void ConveyorWheel::Describe(Fields<ConveyorWheel>& fields)
{
    fields.Add("body", &ConveyorWheel::body);
    fields.Add("wheelLimit", &ConveyorWheel::wheelLimit);
    fields.Add("scale", &ConveyorWheel::scale);
}

void ConveyorWheel::setVelocity(float linearVelocity)
{
    // Speed over radius gives radians a second: at 2 units a second and a radius of 0.5, the wheel
    // turns at 4 times `scale`. A radius of zero would divide by zero, so the wheel then keeps its
    // spin.
    if (const float radius = Distance(position(), wheelLimit->position()); radius > 0)
        body->SetAngularVelocity(object().right() * (linearVelocity / radius * scale));
}

void ConveyorBeltPiece::Describe(Fields<ConveyorBeltPiece>& fields)
{
    fields.Add("meshRenderer", &ConveyorBeltPiece::meshRenderer);
    fields.Add("wheel", &ConveyorBeltPiece::wheel);
}

void ConveyorBeltPiece::Run(float textureOffset, float beltVelocity)
{
    Material& material = *meshRenderer->material();
    for (const std::string_view texture : {"_MainTex", "_texture", "_mask"})
        if (material.HasProperty(texture))
            material.SetTextureOffset(texture, {textureOffset, 0});
    if (wheel)
        wheel->setVelocity(beltVelocity);
}

void ConveyorBeltPiece::SetMask(std::shared_ptr<Texture> mask)
{
    meshRenderer->material()->SetTexture("_mask", std::move(mask));
}
