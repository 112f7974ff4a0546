#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;
class RigidBody;
class Texture;

/// A roller that turns about its right axis, with its rim at the belt's speed.
class ConveyorWheel final : public Component {
public:
    static void Describe(Fields<ConveyorWheel>& fields);

    void setVelocity(float linearVelocity);

private:
    Ref<RigidBody> body;
    Ref<SceneObject> wheelLimit;  // on the rim
    float scale = 1;
};

/// A stretch of a belt that is seen to move.
class ConveyorBeltPiece final : public Component {
public:
    static void Describe(Fields<ConveyorBeltPiece>& fields);

    void Run(float textureOffset, float beltVelocity);
    void SetMask(std::shared_ptr<Texture> mask);

private:
    Ref<MeshRenderer> meshRenderer;
    Ref<ConveyorWheel> wheel;  // optional
};
