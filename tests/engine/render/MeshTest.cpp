/*
 * Builds meshes from short YAML descriptions and checks the geometry, colours and error messages
 * that come out, then how renderers share meshes and pick a level of detail. Describe parses a
 * text and hands back the mesh, and Volume measures a slot's triangles, so a hole or a flipped
 * face shows up as a wrong number. The last tests go through a TestWorld instead, reading meshes
 * from renderers or submitting one to a RenderQueue and looking at what was queued.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

std::shared_ptr<Mesh> Describe(std::string_view yaml)
{
    return Mesh::Create(DataNode::Parse(yaml, "part.yaml"));
}

/// Comes out right only for a closed surface whose triangles all face outwards.
float Volume(const Geometry& geometry)
{
    // The shift moves the origin off the shapes. A closed surface's volume does not depend on it,
    // but a missing face in a plane through the origin would otherwise add zero and go unnoticed.
    const auto corner = [&](std::size_t i) { return geometry.vertices[geometry.indices[i]].position + Vec3{3, 5, 7}; };
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it spans with the origin;
    // inward-facing ones subtract.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

}  // namespace

TEST(Mesh, EveryShapeIsClosedAndHasTheSizeItWasGiven)
{
    // Volumes follow from the shapes: a bevel of 9 on a box of 2 stops at half the side and leaves
    // a ball of radius 1, 4.19. The lathe is two stacked cylinders, 3.14 + 0.79. In the last case
    // a scale of -2 must also turn the triangles round, or the sum would be 1 - 8 instead of 1 +
    // 8.
    const struct {
        const char* yaml;
        Vec3 size;
        float volume;
    } cases[] = {
        {"{box: [1, 2, 3]}", {1, 2, 3}, 6},
        {"{box: 2, bevel: 0}", {2, 2, 2}, 8},
        {"{box: 2, bevel: 9}", {2, 2, 2}, 4.19f},
        {"{box: 2, bevel: 0, taper: [0, 1]}", {2, 2, 2}, 2.67f},
        {"{sphere: [1, 2, 1]}", {2, 4, 2}, 8.38f},
        {"{capsule: [0.5, 3]}", {1, 3, 1}, 2.09f},
        {"{cylinder: [1, 2], rotate: [90, 0, 0]}", {2, 2, 2}, 6.28f},
        {"{cone: [1, 3], bevel: 0}", {2, 3, 2}, 3.14f},
        {"{torus: [1, 0.5]}", {2.5f, 0.5f, 2.5f}, 1.18f},
        {"{lathe: [[0, 0], [1, 0], [1, 1], [0.5, 1], [0.5, 2], [0, 2]]}", {2, 2, 2}, 3.93f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1}", {2, 2, 1}, 3},
        {"{star: [1, 0.5], points: 4, depth: 1, bevel: 0}", {2, 2, 1}, 1.41f},
        {"{tube: [[0, 0, 0], [0, 0, -3]], radius: 0.5}", {1, 1, 4}, 2.88f},
        {"{tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0]], radius: 0.5, round: 0.9}", {3, 3, 1}, 3.39f},
        {"{box: 1, bevel: 0, at: [1, 0, 1], mirror: xz}", {3, 1, 3}, 4},
        {"{box: 1, bevel: 0, at: [2, 0, 0], repeat: {count: 4, rotate: 90, step: [0, 1, 0]}}", {5, 4, 5}, 4},
        {"[{box: 1, bevel: 0}, {mesh: {box: 1, bevel: 0}, at: [0, 2, 0], scale: -2}]", {2, 3.5f, 2}, 9},
    };
    TestWorld world;
    for (const auto& [yaml, size, volume] : cases) {
        SCOPED_TRACE(yaml);
        const auto mesh = Describe(yaml);
        EXPECT_TRUE(IsNear(mesh->bounds().size(), size, 0.03f));
        // The margin is relative because flat facets cut into curves: an ideal torus of these
        // measures holds 1.23, not 1.18.
        EXPECT_NEAR(Volume(mesh->slots().at(0)), volume, volume * 0.05f);
    }
}

TEST(Mesh, PartsKeepTheirSlotsAndColours)
{
    // The outer colour multiplies each part's own: blue (0, 0, 1) becomes (0, 0, 0.5), while the
    // green top has nothing in the halved channel and stays as it is.
    const auto mesh =
        Describe("{color: [1, 1, 0.5], parts: [{box: 1, color: 0000FF, top: 00FF00}, {sphere: 1, slot: 1}]}");
    ASSERT_EQ(mesh->slots().size(), 2u);
    // Normals between 0.1 and 0.9 belong to neither the top nor the sides, so no colour is
    // demanded there.
    for (const Vertex& vertex : mesh->slots()[0].vertices)
        if (vertex.normal.y > 0.9f)
            EXPECT_EQ(vertex.color, (Color{0, 1, 0}));
        else if (vertex.normal.y < 0.1f)
            EXPECT_EQ(vertex.color, (Color{0, 0, 0.5f}));
    EXPECT_EQ(mesh->slots()[1].vertices[0].color, (Color{1, 1, 0.5f}));
}

TEST(Mesh, AMistakeIsReportedWithItsLineWhenItLoads)
{
    const std::pair<const char*, const char*> cases[] = {
        {"- {box: 1}\n- {blob: 1}", "part.yaml:2: expected one of box"},
        {"{sphere: 1, bevel: 1}", "no option 'bevel'"},
        {"{box: 1, sphere: 1}", "no option 'sphere'"},
        {"{box: [1, -1, 1]}", "negative"},
        {"{extrude: [[0, 0], [1, 1]]}", "too few points"},
        {"{tube: [[0, 0, 0]], radius: 1}", "two points"},
        {"{box: 1, mirror: w}", "mirror"},
        {"{box: 1, repeat: {count: 0}}", "count"},
        {"{lathe: [[0, 0], [1, 1], [0, 2]], smooth: true, steps: 0}", "steps"},
        {"{box: 1, far: {steps: 2}}", "below"},
        {"{box: 1, far: {below: 0}}", "below"},
        {"{box: 1, far: {below: 40, steps: 2}}", "no option 'steps'"},
    };
    // ThrowsMessage calls what it is given, so the parsing is wrapped in a lambda rather than run
    // here.
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([text = yaml] { Describe(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
}

TEST(Mesh, ATemplatesUsesShareItsInlineMeshUnlessTheyChangeIt)
{
    TestWorld world;
    world.WriteContent("crate.yaml", "MeshRenderer: {box: 1}");
    world.Add("[{use: crate, name: A}, {use: crate, name: B}, {use: crate, name: C, MeshRenderer: {box: 2}}]");
    // Compares the pointers, not the shapes: two equal copies would fail.
    EXPECT_EQ(world.Get<MeshRenderer>("A").mesh(), world.Get<MeshRenderer>("B").mesh());
    EXPECT_TRUE(IsNear(world.Get<MeshRenderer>("C").bounds().size(), {2, 2, 2}));
}

TEST(Mesh, AFarTwinIsTheSameDescriptionWithItsChangesLaidOver)
{
    const auto mesh =
        Describe("{lathe: [[0, 0], [0.5, 0.3], [0.4, 0.8], [0, 1]], smooth: true, far: {below: 60, steps: 2}}");
    ASSERT_TRUE(mesh->far());
    EXPECT_EQ(mesh->farBelow(), 60);
    // The twin drops the "far" entry it came from; otherwise each twin would have one of its own
    // without end.
    EXPECT_FALSE(mesh->far()->far());
    EXPECT_LT(mesh->far()->slots().at(0).indices.size(), mesh->slots().at(0).indices.size() / 2);
    // Two steps flatten the curve, hence the wider margin.
    EXPECT_TRUE(IsNear(mesh->far()->bounds().size(), mesh->bounds().size(), 0.05f));
    EXPECT_FALSE(Describe("{box: 1}")->far());
}

TEST(Mesh, ARendererDrawsTheFarTwinOnlyWhereItsMeshIsSmallOnThePicture)
{
    TestWorld world;
    world.Add(R"(
- {name: Eye, Camera: {fieldOfView: 60}}
- {name: Ball, MeshRenderer: {sphere: 0.5, far: {below: 100, segments: 8}}})");
    const Camera& eye = world.Get<Camera>("Eye");
    MeshRenderer& ball = world.Get<MeshRenderer>("Ball");
    const RenderQueue::PoseCorrections none;
    RenderQueue queue;
    const auto drawn = [&](float distance, Vec2 pictureSize) {
        ball.object().SetPosition({0, 0, distance});
        queue.Begin(eye.object(), eye.projection(), none);
        queue.HideIn({}, pictureSize);
        ball.Submit(queue);
        return queue.solid.empty() ? nullptr : queue.solid.back().mesh;
    };
    // Its box's diagonal spans some 540 pixels of a 720-line picture at 2 units, and 36 at 30.
    EXPECT_EQ(drawn(2, {1280, 720}), ball.mesh());
    // The diagonal is 1.73 units; at 30 units a 60 degree view puts about 20.8 of 720 lines on a
    // unit, so 36 pixels, under the limit of 100.
    EXPECT_EQ(drawn(30, {1280, 720}), ball.mesh()->far());
    EXPECT_EQ(drawn(30, {320, 180}), ball.mesh()->far());
    // By measure alone, a picture of no height would make the ball zero pixels large and choose
    // the twin.
    EXPECT_EQ(drawn(30, {0, 0}), ball.mesh()) << "a picture of no known size";
    EXPECT_EQ(drawn(0.4f, {1280, 720}), ball.mesh()) << "around the camera";
}
