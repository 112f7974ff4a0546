#pragma once

#include "traps/Platform.h"

class Camera;
class WayPoint;

/// Where Zuplets are rescued.
class TubeExit final : public Platform {
public:
    static void Describe(Fields<TubeExit>& fields);

    Ref<SceneObject> pipeTransform;
    Ref<WayPoint> exitWP;
    /// The shot that the level camera moves to on a win.
    Ref<Camera> winCamera;
};
