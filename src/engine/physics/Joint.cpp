/*
 * Works out where a joint sits as seen from each of its two ends. SettleOnce picks the holder of
 * the far end and records the joint's frame relative to it, so it has to run before otherFrame is
 * of use. From then on ownFrame follows the joint's object and otherFrame the holder, and any
 * difference between them is drift from the rest pose.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

void Joint::Describe(Fields<Joint>& fields)
{
    fields.Add("connectedBody", &Joint::_connectedBody);
    fields.Add("anchor", &Joint::_anchor);
}

void Joint::OnActivate()
{
    Engine::Get<PhysicsWorld>().joints().Add(*this);
}

void Joint::OnDeactivate()
{
    Engine::Get<PhysicsWorld>().joints().Remove(*this);
}

Joint::Pose Joint::ownFrame() const
{
    return {object().TransformPoint(_anchor), object().rotation() * frameRotation()};
}

Joint::Pose Joint::otherFrame() const
{
    // Without a holder, inHolder is already a pose in the world.
    if (!holder)
        return inHolder;
    return {holder->position() + holder->rotation() * inHolder.position, holder->rotation() * inHolder.rotation};
}

btTransform Joint::Within(const btRigidBody& body, const Pose& frame)
{
    // Undoes the body's own transform: with no rotation, a body at x = 3 and a frame at x = 5 give
    // x = 2.
    return body.getCenterOfMassTransform().inverseTimes(ToBullet(frame.position, frame.rotation));
}

std::unique_ptr<btGeneric6DofSpring2Constraint> Joint::MakeConstraint(btRigidBody&, btRigidBody&) const
{
    // Null stands for no Bullet constraint, which suits joints that act through Pull.
    return nullptr;
}

void Joint::PlaceConstraint(btGeneric6DofSpring2Constraint& constraint, const btRigidBody& own,
                            const btRigidBody& other) const
{
    // Only the frames: the solver works out the transforms that follow from them before it reads any.
    constraint.getFrameOffsetA() = Within(own, ownFrame());
    constraint.getFrameOffsetB() = Within(other, otherFrame());
}

void Joint::SettleOnce()
{
    // Later calls end here, so the holder and rest pose of the first call stay.
    if (std::exchange(settled, true))
        return;
    holder = _connectedBody ? Ref<SceneObject>(_connectedBody->object()) : object().parent();
    // A world pose at first, and left so when there is no holder. Otherwise the holder's position
    // is taken off before its rotation is undone, the reverse of otherFrame.
    inHolder = ownFrame();
    if (holder) {
        const Quat back = holder->rotation().inverse();
        inHolder = {back * (inHolder.position - holder->position()), back * inHolder.rotation};
    }
}
