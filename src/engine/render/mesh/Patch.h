#pragma once

#include "engine/render/mesh/Geometry.h"

/// A padded outline that hugs the front (+z) of another shape, like a face on a head.
struct Patch {
    Geometry Build(const Geometry& surface) const;

    std::vector<Vec2> outline;  // every point of it can be seen from the origin
    float puff = 0.02f;         // how far it stands off the surface
    float span = 1;             // the side of the square, around the origin, that `uvRect` is spread over
    Rect uvRect{0, 0, 1, 1};
};
