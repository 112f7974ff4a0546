#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

#include <cstdint>
#include <functional>
#include <vector>

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = Color::White();
};

/// Indexed triangles. A triangle (a, b, c) faces along `Cross(b - a, c - a)`: clockwise, seen from the front.
struct Geometry {
    /// A sheet of `columns` by `rows` cells; `vertexAt` gets the corners, 0 to `columns` and 0 to `rows`. Triangles are
    /// turned to face the way of their normals, and those with no area are left out.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);
    /// The same care for one triangle of vertices that are already there.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Append(const Geometry& other, const Mat4& pose = {});
    /// Gives each triangle its own normal, for a faceted look.
    void Flatten();
    Bounds Measure() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What carries normals along with `pose`. They need normalising afterwards.
Mat4 NormalMatrix(const Mat4& pose);
/// The pose turns shapes inside out, as a negative scale does.
bool IsMirrored(const Mat4& pose);
Bounds Transformed(const Bounds& bounds, const Mat4& pose);
