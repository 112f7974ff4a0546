#pragma once

#include "engine/scene/Component.h"

class RigidBody;

/// The part of an elevator that moves.
class ElevatorPlatform final : public Component {
public:
    Ref<RigidBody> body;
};
