#pragma once

#include "engine/scene/Component.h"

class Camera;
class SpringJoint;
class ZupletPS4;

/// Keeps a group of objects in view by sliding along a rail and backing away from it. It marks where the camera ought
/// to be; the camera itself trails it on a spring.
class RailCamera final : public Component {
public:
    static void Describe(Fields<RailCamera>& fields);

    void OnCreate() override;
    void OnActivate() override;
    void OnBegin() override;
    void OnFrame() override;

    void FollowCharacter(Ref<SceneObject> characterObject);
    void UnfollowCharacter(Ref<SceneObject> characterObject);
    bool IsFollowing(Ref<SceneObject> characterObject) const;
    /// Within the whole picture, margins included.
    bool Sees(Vec3 point) const;

    void SetSpringParams(float constant, float damper);
    void SetRailPoints();
    void SetInitialPosition();
    /// How far to slide for a point on the side `versor` to lie `fovAngle` radians off the axis.
    float getDeltaDistanceOnPath(Vec3 characterPosition, Vec3 versor, float fovAngle) const;

    Ref<SceneObject> point1, point2;
    /// How near and how far the camera may be from the rail.
    float minDistance = 12;
    float maxDistance = 22;
    Ref<SpringJoint> springJoint;
    float springConstant = 2.5f;
    float springDamper = 10;
    /// Head room above the topmost object.
    float characterHeight = 1;
    // The share of the field of view that is kept free.
    float verticalMargin = 0.3f;
    float horizontalMargin = 0.25f;

private:
    /// A point, or a direction, for each side of the picture.
    struct Sides {
        Vec3 top, bottom, right, left;
        struct Angles {
            float top, bottom, right, left;
        };
    };

    void OnZupletSpawned(ZupletPS4& zuplet);
    void OnZupletGone(ZupletPS4& zuplet);

    /// A largest angle off the axis, in radians, with its cosine and sine, so that an angle well to either side of it
    /// can be told without working the angle out.
    struct AngleLimit {
        float radians = 0;
        double cosine = 0, sine = 0;
        /// Only a limit within a half turn can be told by the sine; for any other, every angle is worked out.
        bool isTold = false;

        static AngleLimit Of(float radians);
        /// Whether how far `v` is off the axis towards `side`, seen along `hinge`, is above `limit`, or not: the same
        /// answers as comparing the angle. The sine is used only while `limit` is the one that it was made for, to the
        /// bit, so that a limit kept past a change of the lens answers as before.
        bool IsPassedBy(Vec3 v, Vec3 hinge, Vec3 side, float limit) const;
        bool IsKeptBy(Vec3 v, Vec3 hinge, Vec3 side, float limit) const;
        bool Tells(float limit) const;
    };

    /// What the lens and the turn give, which holds while they stay as they were to the bit.
    struct Lens {
        float fieldOfView, aspect, verticalMargin, horizontalMargin;
        Quat rotation;
        bool operator==(const Lens& other) const;
    };

    Vec3 railDirection() const;
    std::optional<Vec3> railPointInFront() const;
    void MeasureLens();
    void MeasureFieldOfView();
    std::optional<Sides> FindExtremes() const;
    Sides edgeDirections() const;
    Vec3 SlideToFit(const Sides& extremes) const;
    void CentreAndDolly(const Sides& extremes, Vec3 railPoint);

    Vec3 getDeltaOnPath(Vec3 characterPosition, Vec3 versor1, Vec3 versor2, Vec3 fovVector, float edgeAngle,
                        const AngleLimit& edge) const;
    bool isSomebodyOut(const Sides& extremes, Vec3 from) const;
    Vec3 distanceVector(Vec3 rightCharacterPosition, Vec3 leftCharacterPosition, Vec3 rightFovVector,
                        Vec3 leftFovVector, Vec3 normalVersor) const;
    float calculateDeltaPosition(float maxAngle, Vec3 versor1, Vec3 versor2) const;

    std::vector<Ref<SceneObject>> followingObjects;
    Ref<Camera> _camera;
    // In radians: the camera's own, and what the margins leave of it.
    float cameraVerticalFOV = 0, cameraHorizontalFOV = 0;
    float verticalFOV = 0, horizontalFOV = 0;
    std::optional<Lens> lens;
    /// Towards each edge of the picture that the margins leave, and how far each is off the axis, in radians.
    Sides edges;
    Sides::Angles edgeAngles{};
    struct EdgeLimits {
        AngleLimit top, bottom, right, left;
    } edgeLimits;
    /// Half of what the margins leave of the field of view, across and up.
    AngleLimit halfWidth, halfHeight;
};
