#pragma once

#include "engine/scene/Expander.h"

class CameraTraveling;
class Camera;
class RailCamera;
class RailCameraConfig;
class Trap;
class TubeExit;

/// Sets up a level's camera from the level's own waypoints and traps: the rail and its distances, an extent around each
/// trap and exit, the opening travel with its badges, and the start shot. It sits on the rig; see docs/camera.md.
class CameraPlan final : public Expander {
public:
    static void Describe(Fields<CameraPlan>& fields);

    /// Nothing yet: walkways may still have to be expanded.
    void Expand() override {}
    void Link() override;

    Vec3 lineOfSight() const { return Quat::Euler(pitch, yaw, 0) * Vec3::Forward(); }

private:
    void Survey();
    void FitRail();
    Vec3 LongAxis() const;
    Vec3 CentreAcrossRail() const;
    float LiftToBalance() const;
    /// From the rail to where all the points show, if the camera may slide or if it must hold still.
    float DistanceToSee(const std::vector<Vec3>& points, bool whileSliding) const;
    /// Where a point is on the rail, as the camera sees it.
    float Along(Vec3 point) const;
    Vec3 RailPoint(float along) const { return railOrigin + railDirection * along; }

    void LayRail();
    void AddExtent(SceneObject& piece, const std::vector<Vec3>& ends);
    void KeepWinShotOnThisSide(const TubeExit& exit) const;
    struct Framing {
        float distance;
        Vec3 centre;  // what the camera looks at, half way through
    };
    Framing FrameOpening() const;
    void PlanOpening();
    void PlanBadges(float from, float to);
    void PlaceStartShot();

    // Degrees. With no yaw, +x runs to the right of the picture; a little less shows the faces of those who walk that
    // way.
    float pitch = 32;
    float yaw = -14;
    /// The camera comes no nearer to the rail than this.
    float nearest = 19;
    /// A trap is in view while a Zuplet is within this distance of it.
    float lookAhead = 8;
    float travelTime = 6;  // seconds
    /// Two points, in place of the line that fits the level best.
    std::vector<Vec3> rail;
    /// Points to keep clear of the HUD as a walker is, such as the top of something tall at the back.
    std::vector<Vec3> alsoShow;

    Ref<RailCameraConfig> config;
    Ref<RailCamera> railCamera;
    Ref<CameraTraveling> traveling;
    Ref<Camera> camera;

    Quat view;
    Vec2 usableSlope;  // half of the picture within the margins, at a depth of 1
    /// Wherever a Zuplet's feet or head can be, and `alsoShow`.
    std::vector<Vec3> places;
    std::vector<Ref<Trap>> traps;
    Vec3 start;
    Vec3 railOrigin, railDirection;
    float railFirst = 0, railLast = 0;
};
