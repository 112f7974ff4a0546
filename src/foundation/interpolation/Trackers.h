#pragma once

#include "engine/scene/Component.h"

/// Follows another object along some axes, after everything else in the frame has moved.
class Tracker : public Component {
public:
    static void Describe(Fields<Tracker>& fields);

    Ref<SceneObject> _trackedTrans;
    bool _trackX = true;
    bool _trackY = true;
    bool _trackZ = true;

protected:
    Vec3 PickAxes(Vec3 tracked, Vec3 otherwise) const;
};

/// An axis that is not tracked keeps its value.
class PositionTracker final : public Tracker {
public:
    static void Describe(Fields<PositionTracker>& fields);

    void OnLateFrame() override;

    Vec3 offset;  // along the tracked object's own axes
};

/// An angle that is not tracked is 0.
class RotationTracker final : public Tracker {
public:
    static void Describe(Fields<RotationTracker>& fields);

    void OnLateFrame() override;

    Vec3 eulerOffset;
};
