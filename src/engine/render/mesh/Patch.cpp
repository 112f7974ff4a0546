#include "engine/render/mesh/Patch.h"

namespace {

struct Ring {
    float reach;   // from the middle, 0, to the outline, 1
    float height;  // as a share of the puff
    float tilt;    // how far its normals lean outwards
};

constexpr Ring kRings[] = {{0, 1, 0},     {0.2f, 1, 0},         {0.4f, 1, 0},         {0.6f, 1, 0},
                           {0.78f, 1, 0}, {0.92f, 0.95f, 0.1f}, {0.98f, 0.55f, 0.6f}, {1, -0.3f, 1.2f}};

float Area(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The foremost point of the surface over `point`. Beside the surface it is on the plane z = 0.
Vertex FrontOf(const Geometry& surface, Vec2 point)
{
    Vertex front{{point.x, point.y, 0}, Vec3::Forward(), {}};
    for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
        const Vertex& a = surface.vertices[surface.indices[i]];
        const Vertex& b = surface.vertices[surface.indices[i + 1]];
        const Vertex& c = surface.vertices[surface.indices[i + 2]];
        const float whole = Area(a.position.xy(), b.position.xy(), c.position.xy());
        if (std::abs(whole) < 1e-9f)
            continue;
        const float ofA = Area(point, b.position.xy(), c.position.xy()) / whole;
        const float ofB = Area(a.position.xy(), point, c.position.xy()) / whole;
        const float ofC = 1 - ofA - ofB;
        const float z = a.position.z * ofA + b.position.z * ofB + c.position.z * ofC;
        if (std::min({ofA, ofB, ofC}) >= -1e-4f && z > front.position.z) {
            front.position.z = z;
            front.normal = (a.normal * ofA + b.normal * ofB + c.normal * ofC).normalized();
        }
    }
    return front;
}

}  // namespace

Geometry Patch::Build(const Geometry& surface) const
{
    Geometry patch;
    const int columns = static_cast<int>(outline.size());
    patch.AddGrid(columns, static_cast<int>(std::size(kRings)) - 1, [&](int column, int row) {
        const Ring& ring = kRings[row];
        const Vec2 point = outline[static_cast<std::size_t>(column % columns)] * ring.reach;
        Vertex vertex = FrontOf(surface, point);
        vertex.position += vertex.normal * (puff * ring.height);
        vertex.normal = (vertex.normal + Vec3{point.x, point.y, 0}.normalized() * ring.tilt).normalized();
        // Whoever looks at the front has -x on their right.
        vertex.uv = {uvRect.x + (0.5f - point.x / span) * uvRect.width,
                     uvRect.y + (0.5f + point.y / span) * uvRect.height};
        return vertex;
    });
    return patch;
}
