/*
 * Checks how a render queue reuses the vertex and index storage it hands out for loose geometry.
 * Each simulated frame starts with Begin, after which AddLoose returns empty geometry with at
 * least the requested capacity. The tests compare data pointers between frames, so a changed
 * pointer means that storage was reallocated or swapped.
 */
#include "engine/render/RenderQueue.h"
#include "support/TestWorld.h"

TEST(RenderQueue, LooseGeometryKeepsItsStorageForWhoeverNeedsItInAnyOrder)
{
    TestWorld world;
    SceneObject& camera = *world.Add("[{name: Eye}]");
    const RenderQueue::PoseCorrections none;
    RenderQueue queue;
    const auto fill = [&](std::span<const std::size_t> sizes, std::map<std::size_t, const Vertex*>& storage) {
        queue.Begin(camera, Mat4(), none);
        std::set<const Geometry*> handedOut;
        for (const std::size_t size : sizes) {
            Geometry& geometry = queue.AddLoose(nullptr, nullptr, {}, 0, {size, size * 3 / 2});
            EXPECT_TRUE(geometry.vertices.empty() && geometry.indices.empty());
            EXPECT_TRUE(handedOut.insert(&geometry).second) << "each renderer has geometry of its own";
            EXPECT_GE(geometry.vertices.capacity(), size);
            EXPECT_GE(geometry.indices.capacity(), size * 3 / 2);
            geometry.vertices.resize(size);
            // Both requests for 4 vertices write the same key, so the later one wins; that is why
            // 4 is missing from the final comparison.
            storage[size] = geometry.vertices.data();
        }
    };
    const std::size_t sizes[] = {4, 1200, 4, 40, 300};
    std::map<std::size_t, const Vertex*> first, then;
    fill(sizes, first);
    // The next camera or frame, with the large ones first.
    const std::size_t reordered[] = {1200, 300, 40, 4, 4};
    fill(reordered, then);
    for (const std::size_t size : {1200, 300, 40})
        EXPECT_EQ(then[size], first[size]) << size << " vertices took storage that had to grow";
}

TEST(RenderQueue, LooseGeometryWhoseNeedCreepsUpGrowsItsStorageSeldom)
{
    TestWorld world;
    SceneObject& camera = *world.Add("[{name: Eye}]");
    const RenderQueue::PoseCorrections none;
    RenderQueue queue;
    const Vertex* last = nullptr;
    int moves = 0;
    // As a trail that gains a point each frame.
    for (std::size_t size = 100; size < 140; ++size) {
        queue.Begin(camera, Mat4(), none);
        Geometry& geometry = queue.AddLoose(nullptr, nullptr, {}, 0, {size, 3 * size});
        geometry.vertices.resize(size);
        moves += geometry.vertices.data() != last;
        last = geometry.vertices.data();
    }
    // The first frame counts as a move because last starts out null. That leaves one regrowth for
    // the 39 later sizes, so capacity must grow with headroom.
    EXPECT_LE(moves, 2);
}
