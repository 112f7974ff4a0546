#pragma once

#include "engine/scene/Component.h"

class RigidBody;

/// A fan's blades, which never quite stop.
class FanBody final : public Component {
public:
    static void Describe(Fields<FanBody>& fields);

    void OnBegin() override;

    /// Drives the blades for one physics step, at that many taps a second.
    void SetVelocity(float velocity);

private:
    Ref<RigidBody> body;
    float scale = 1;
    // Radians a second.
    float minAngularVelocity = 2;
    float maxAngularVelocity = 50;
};
