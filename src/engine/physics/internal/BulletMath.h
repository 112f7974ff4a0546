#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include <LinearMath/btTransform.h>

// Bullet's arithmetic does not depend on handedness, so values cross over component by component.

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q)
{
    return {q.x(), q.y(), q.z(), q.w()};
}
