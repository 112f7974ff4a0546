#pragma once

#include "engine/math/Quat.h"

#include <array>

/// A turn made of Euler angles, kept with the angles that it was last made of and the sine and cosine of each half
/// angle. Most things turned by angles hold them for many frames, and most of the others move one or two of the three:
/// only an angle that differs in any bit, a negative zero included, takes a new sine and cosine, and the turn is
/// multiplied out with `Quat::Euler`'s own sums, so it is always the one that `Quat::Euler` would give. At first it
/// holds angles of zero, which come to no turn at all.
class KeptTurn {
public:
    Quat Of(Vec3 degrees);

private:
    std::array<float, 3> angles{};
    std::array<float, 3> sines{};
    std::array<float, 3> cosines{1, 1, 1};
    Quat turn;
};
