#pragma once

#include "engine/scene/Component.h"

/// Spins its object about the world's vertical axis.
class Rotate final : public Component {
public:
    static void Describe(Fields<Rotate>& fields);

    void OnBegin() override { angle = object().eulerAngles(); }
    void OnFrame() override;

private:
    float speed = 100;      // degrees a second
    bool unscaled = false;  // goes on while the game is paused
    Vec3 angle;
};
