#pragma once

#include "level/camera/CameraConfig.h"

class OnAreaEnterExtent;

/// The set-up of a level that is filmed from a rail.
class RailCameraConfig final : public CameraConfig {
public:
    static void Describe(Fields<RailCameraConfig>& fields);

    void OnCreate() override;

    /// Its first two children are the rail's points.
    Ref<SceneObject> railPointsParent;
    /// Start tubes stay in view while Zuplets are still to come.
    bool _extentStart = true;
    std::vector<Ref<OnAreaEnterExtent>> extentsTriggers;
};
