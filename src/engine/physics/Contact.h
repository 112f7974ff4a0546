#pragma once

#include "engine/math/Vector.h"

class Collider;

/// Two solid colliders touching, as seen from the one whose components are being told.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;   // in the world; on exit, where they last touched
    Vec3 normal;  // from `other` towards `own`
};
