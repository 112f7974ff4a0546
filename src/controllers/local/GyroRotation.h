#pragma once

#include "engine/scene/Component.h"

/// Turns its object with the host device's gyroscope.
class GyroRotation final : public Component {
public:
    static void Describe(Fields<GyroRotation>& fields);

    void OnBegin() override;
    void OnFrame() override;

private:
    bool _applyX = true;
    bool _applyY = true;
    bool _applyZ = true;
    float _sensibility = 1;  // 0 holds still, 1 follows fully
};
