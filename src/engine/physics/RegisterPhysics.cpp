/*
 * Enters the collider, joint and body components in the registry. The bases Collider and Joint are
 * not entered themselves; their fields reach types such as BoxCollider and HingeJoint through
 * Inherit.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/data/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

void RegisterPhysics(Registry& registry)
{
    registry.Add<BoxCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<ConvexCollider>();
    registry.Add<FixedJoint>();
    registry.Add<HingeJoint>();
    registry.Add<RigidBody>();
    registry.Add<SphereCollider>();
    registry.Add<SpringJoint>();
}
