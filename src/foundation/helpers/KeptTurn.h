#pragma once

#include "engine/math/Quat.h"

#include <cstring>
#include <optional>

/// A turn made of Euler angles, kept with the angles that it was last made of. A cog or a coil geared to something
/// that mostly stands asks for the same angles frame after frame, and each new turn costs a sine and a cosine for each
/// angle. Angles that differ in any bit, a negative zero included, make the turn afresh, so it is always the one that
/// `Quat::Euler` would give.
class KeptTurn {
public:
    Quat Of(Vec3 degrees)
    {
        static_assert(sizeof(Vec3) == 3 * sizeof(float), "angles are compared as their bytes, so have no padding");
        if (!angles || std::memcmp(&*angles, &degrees, sizeof(Vec3)) != 0) {
            angles = degrees;
            turn = Quat::Euler(degrees);
        }
        return turn;
    }

private:
    std::optional<Vec3> angles;
    Quat turn;
};
