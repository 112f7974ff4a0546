/*
 * Grows indexed triangle lists and carries them through poses. Grids and appended shapes go after
 * the vertices already there, so their indices are offset by the vertex count taken before the
 * first push. Winding follows the vertex normals, which is why vertices must be in place, normals
 * included, before a triangle names them.
 */
#include "engine/render/mesh/Geometry.h"

void Geometry::AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            vertices.push_back(vertexAt(column, row));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds one vertex more than it has cells. With 2 columns in an empty geometry,
            // the cell at column 1, row 0 has corner 1 and above 4, and splits into (1, 4, 5) and
            // (1, 5, 2).
            const std::uint32_t corner = first + row * (columns + 1) + column;
            const std::uint32_t above = corner + columns + 1;
            AddTriangle(corner, above, above + 1);
            AddTriangle(corner, above + 1, corner + 1);
        }
    }
}

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The length of this product is twice the area, so triangles below about 5e-8 are dropped,
    // such as those at a sphere's pole, where a whole row of vertices shares one place.
    const Vec3 facing = Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (facing.sqrLength() < 1e-14f)
        return;
    if (Dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::Append(const Geometry& other, const Mat4& pose)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Mat4 normalMatrix = NormalMatrix(pose);
    for (Vertex vertex : other.vertices) {
        vertex.position = pose.TransformPoint(vertex.position);
        vertex.normal = normalMatrix.TransformVector(vertex.normal).normalized();
        vertices.push_back(vertex);
    }
    // A mirrored pose reverses the winding, so the last two corners trade places: i, i + 2, i + 1.
    const std::size_t second = IsMirrored(pose) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (const std::size_t corner : {i, i + second, i + 3 - second})
            indices.push_back(first + other.indices[corner]);
}

void Geometry::Flatten()
{
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        const Vec3 facing = Cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        // Corners are copied out because a shared vertex can hold only one normal. UVs and colours
        // come along, and the indices end up as 0, 1, 2 and so on.
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            corners.push_back(vertices[indices[corner]]);
            corners.back().normal = facing / std::max(facing.length(), 1e-12f);
            indices[corner] = static_cast<std::uint32_t>(corner);
        }
    }
    vertices = std::move(corners);
}

Bounds Geometry::Measure() const
{
    if (vertices.empty())
        return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

Mat4 NormalMatrix(const Mat4& pose)
{
    // The cofactors need no division, so a scale of zero on one axis does no harm.
    const Vec3 x = pose.columns[0].xyz(), y = pose.columns[1].xyz(), z = pose.columns[2].xyz();
    const Vec3 cofactors[] = {Cross(y, z), Cross(z, x), Cross(x, y)};
    // Dividing by the longest cofactor keeps the numbers near 1. The floor avoids a division by
    // zero when the pose flattens everything to a line or a point.
    const float largest = std::max({cofactors[0].length(), cofactors[1].length(), cofactors[2].length(), 1e-20f});
    // Cofactors are the inverse transpose times the determinant, so a mirrored pose would turn
    // normals inwards without the sign. A scale of (2, 1, 1) gives cofactors 1, 2, 2 and factors
    // 0.5, 1, 1.
    const float factor = (IsMirrored(pose) ? -1.0f : 1.0f) / largest;
    Mat4 matrix;
    for (int i = 0; i < 3; ++i)
        matrix.columns[i] = Vec4{cofactors[i].x, cofactors[i].y, cofactors[i].z, 0} * factor;
    return matrix;
}

bool IsMirrored(const Mat4& pose)
{
    return Dot(Cross(pose.columns[0].xyz(), pose.columns[1].xyz()), pose.columns[2].xyz()) < 0;
}

Bounds Transformed(const Bounds& bounds, const Mat4& pose)
{
    // Each side adds its reach along every axis, so the result encloses the turned box. A cube of
    // side 2 turned 45 degrees about y becomes 2.83 wide in x and z.
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis)
        size += Abs(pose.columns[axis].xyz()) * bounds.size()[axis];
    return Bounds::Around(pose.TransformPoint(bounds.center()), size);
}
