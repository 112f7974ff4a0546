#pragma once

#include "engine/math/KeptTurn.h"
#include "engine/scene/Component.h"

/// Decoration that is geared to a moving part of a trap: a cog that turns as a platform travels, a coil that stretches.
class Linkage final : public Component {
public:
    static void Describe(Fields<Linkage>& fields);

    void OnBegin() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> driver;
    Vec3 along = Vec3::Up();  // the driver's travel is measured along this, in its parent's space
    // What each unit of travel adds to this object's local position, angles and scale.
    Vec3 move, turn, grow;

    Vec3 driverRest, restPosition, restScale;
    Quat restRotation;
    KeptTurn turned;  // a driver stands still in most frames
};
