#include "creatures/sensors/FloorDetector.h"
#include "support/TestWorld.h"

namespace {

/// A floor block under one ray of the ring: the first ray points along +z, the others 120 degrees on either side.
std::string Block(std::string_view name, Vec3 at, std::string_view platform)
{
    const std::string component = platform.empty() ? "" : fmt::format(", Platform: {{_type: {}}}", platform);
    return fmt::format("- {{name: {}, at: [{}, -0.5, {}], BoxCollider: {{}}{}}}\n", name, at.x, at.z, component);
}

}  // namespace

TEST(FloorDetector, FollowsTheTypeUnderMostRaysAndTheFirstRaysPlatformOfIt)
{
    struct Case {
        std::string_view front, right, left;  // a platform type, "-" for a block of scenery, "" for no block
        PlatformType type;
        const char* platform;  // reported with the type
    };
    const Case cases[] = {
        {"Path", "Path", "", PlatformType::Path, "Front"},
        {"", "Path", "Path", PlatformType::Path, "Right"},
        {"Path", "Elevator", "", PlatformType::None, nullptr},
        {"Elevator", "Path", "Elevator", PlatformType::Elevator, "Front"},
        {"-", "-", "-", FloorDetector::kNoVotes, nullptr},
    };
    for (const Case& blocks : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", blocks.front, blocks.right, blocks.left));
        std::string scene;
        const std::tuple<std::string_view, Vec3, std::string_view> layout[] = {
            {"Front", {0, 0, 0.55f}, blocks.front},
            {"Right", {0.55f, 0, -0.45f}, blocks.right},
            {"Left", {-0.55f, 0, -0.45f}, blocks.left},
        };
        for (const auto& [name, at, platform] : layout)
            if (!platform.empty())
                scene += Block(name, at, platform == "-" ? "" : platform);
        TestWorld world;
        world.Add(scene + "- {name: Feet, FloorDetector: {_collisionMask: [Default]}}");
        std::vector<PlatformType> reported;
        FloorDetector& feet = world.Get<FloorDetector>("Feet");
        feet.onPlatformTypeChangedEvent.Subscribe([&](PlatformType type, Ref<Platform>) { reported.push_back(type); });
        world.RunFrames(5);

        // Every ray that finds a floor counts for having one, whatever the vote.
        EXPECT_TRUE(feet._hasFloor);
        EXPECT_EQ(feet._currPlatformType, blocks.type);
        EXPECT_EQ(feet._currPlatform, blocks.platform ? &world.Get<Platform>(blocks.platform) : nullptr);
        const std::vector<PlatformType> once = {blocks.type};
        EXPECT_EQ(reported, blocks.type == PlatformType::None ? std::vector<PlatformType>() : once);
    }
}
