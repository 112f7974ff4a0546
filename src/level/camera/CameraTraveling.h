#pragma once

#include "engine/scene/Component.h"

class Camera;
class LevelCamera;
class Platform;
class SplineInterpolator;
class SplinePath;
class Trap;

/// A level's opening flight: the camera follows a spline over the traps, shows whose each is, and returns to the start.
class CameraTraveling final : public Component {
public:
    static void Describe(Fields<CameraTraveling>& fields);

    void Init();
    void SplineTravel();
    void OnFrame() override;

    /// The camera keeps this far behind the point of the spline that it looks at.
    float distanceFromSpline = 18;
    /// A tutorial card clears this, and calls `SplineTravel` when it closes.
    bool startOnInit = true;

    Ref<SplinePath> splinePath;
    /// Only marks a place, and is destroyed when the camera heads there.
    Ref<Camera> levelStartCameraShot;
    float speed = 3;                     // units a second
    float delayBeforeTraveling = 0.25f;  // seconds
    float delayAfterTraveling = 0.5f;
    float travelingToStartSpeed = 3;
    float indicatorsShowTime = 3;
    /// In the order in which the camera passes them.
    std::vector<Ref<Platform>> _splineTraps;
    /// For each trap among those, how far along the spline (0 to 1) its badge appears.
    std::vector<float> showIndicatorTimes;

private:
    void InitTrapsToShowIndicators();
    Routine CoSplineTravel();
    Routine CoFollowSpline();
    Routine CoTravelToStart();

    Ref<LevelCamera> levelCamera;
    Ref<SceneObject> _cameraTrans;

    std::vector<Ref<Trap>> _splineIndicatorTraps;
    Ref<SplineInterpolator> splineInterpolator;
    std::size_t indicatorTrapIdx = 0;
};

/// For placing a spline: shows the point that a camera standing here would look at.
class SplineLocator final : public Component {
public:
    static void Describe(Fields<SplineLocator>& fields);

    void OnBegin() override;
    void OnFrame() override;

    Ref<SceneObject> node;

private:
    Ref<CameraTraveling> cameraTraveling;
};
