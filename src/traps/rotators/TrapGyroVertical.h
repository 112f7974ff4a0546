#pragma once

#include "traps/Trap.h"

class RotationalController;

/// A platform that tips when the phone is tilted far enough. Web phones report no tilt; the host's O and P keys tip it
/// too.
class TrapGyroVertical final : public Trap {
public:
    static void Describe(Fields<TrapGyroVertical>& fields);

    void OnPhysicsStep() override;
    void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) override;

private:
    Ref<RotationalController> rotationalController;
};
