/*
 * Holds the upright areas and boxes that points are tested against. Rect stores a corner and a
 * size, Bounds two opposite corners, and both work out the rest on demand.
 */
#pragma once

#include "engine/math/Vector.h"

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The left and bottom edges belong to the rectangle, the right and top ones do not, so
    // neighbours never share a point: {0, 0, 10, 10} holds (0, 5) but not (10, 5).
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec3 center() const { return (min + max) / 2; }
    constexpr Vec3 size() const { return max - min; }
    constexpr Vec3 extents() const { return size() / 2; }
    // Clamps the point into the box and sees whether it stayed put; points on any face count as
    // inside.
    bool Contains(Vec3 point) const { return Max(min, Min(max, point)) == point; }
    // Only ever grows the box, so begin with a point of the shape itself.
    void Include(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
};
