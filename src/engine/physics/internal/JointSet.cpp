#include "engine/physics/internal/JointSet.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/scene/SceneObject.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

void JointSet::BeginStep(btDynamicsWorld& world, float step)
{
    for (Joint* joint : joints) {
        joint->SettleOnce();
        BodyProxy* own = BodyProxy::Of(joint->object().GetComponent<RigidBody>());
        BodyProxy* other = BodyProxy::Of(joint->connectedBody());
        if (!own)
            continue;
        if (other) {
            own->joined.push_back(other);
            other->joined.push_back(own);
        }
        if (!own->isDynamic() && !(other && other->isDynamic()))
            continue;
        joint->Pull(own->body, other ? &other->body : nullptr, step);
        if (auto constraint = joint->MakeConstraint(own->solverBody, other ? other->solverBody : ground))
            world.addConstraint(constraints.emplace_back(std::move(constraint)).get());
    }
}

void JointSet::EndStep(btDynamicsWorld& world)
{
    for (const auto& constraint : constraints)
        world.removeConstraint(constraint.get());
    constraints.clear();
}
