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

    Vec3 getDeltaOnPath(Vec3 characterPosition, Vec3 versor1, Vec3 versor2, Vec3 fovVector, float edgeAngle) const;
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
};
