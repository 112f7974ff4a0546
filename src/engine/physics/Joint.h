#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTransform;
class RigidBody;

/// The base of the links that tie the RigidBody on the same object to another body or, without one, to the object's
/// parent. A joint is at rest in the poses that both ends have at its first physics step. Joined bodies do not collide.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    Ref<RigidBody> connectedBody() const { return _connectedBody; }

    void OnActivate() override;
    void OnDeactivate() override;
    /// A constraint made from the fields before is made again at the next step.
    void OnFieldsChanged() override { ++fieldChanges; }

protected:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// The joint's place in the world as carried by each end. The two agree while the joint is at rest.
    Pose ownFrame() const;
    Pose otherFrame() const;
    /// A frame relative to a body's centre of mass, as Bullet's constraints take it.
    static btTransform Within(const btRigidBody& body, const Pose& frame);

private:
    friend class JointSet;

    /// How the joint's frame is turned within its object.
    virtual Quat frameRotation() const { return {}; }
    /// Rigid joints are left to Bullet's solver. Only they need their frames `Within` the two bodies.
    virtual std::unique_ptr<btGeneric6DofSpring2Constraint> MakeConstraint(btRigidBody& own, btRigidBody& other) const;
    /// Brings a constraint made for the same two bodies to where they are now. What the making set up besides the
    /// frames holds for the joint's whole life, and the solver works the rest out afresh at each step.
    void PlaceConstraint(btGeneric6DofSpring2Constraint& constraint, const btRigidBody& own,
                         const btRigidBody& other) const;
    /// Soft joints change the bodies' velocities themselves, before the solver runs.
    virtual void Pull(RigidBody& /*own*/, RigidBody* /*other*/, float /*step*/) const {}

    void SettleOnce();

    Ref<RigidBody> _connectedBody;
    Vec3 _anchor;

    bool settled = false;
    std::uint32_t fieldChanges = 0;
    Ref<SceneObject> holder;  // carries the other end; the world when empty
    Pose inHolder;
};
