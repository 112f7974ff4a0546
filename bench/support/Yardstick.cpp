#include "Yardstick.h"

#include "Measures.h"
#include "engine/render/Graphics.h"
#include "support/TestWorld.h"

namespace {

double WallMilliseconds(const char* fixture)
{
    TestWorld world(fixture);
    Engine::Get<Graphics>().OpenWindow(WindowMode::Offscreen);
    SceneObject& wall = world.Object("Wall");
    // Runs a frame and waits for its picture. Without the wall, a speck keeps the camera's passes running.
    const auto frame = [&](bool isShown) {
        wall.SetActive(isShown);
        return ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID, [&] {
            world.RunFrame();
            Engine::Get<Graphics>().DrawNow();
        });
    };
    for (int warmUp = 0; warmUp < 5; ++warmUp) {
        frame(true);
        frame(false);
    }
    // Frames with and without the wall take turns, so that a change in the machine's load falls on both alike.
    constexpr int kPairs = 15;
    std::vector<double> shown(kPairs), hidden(kPairs);
    for (int pair = 0; pair < kPairs; ++pair) {
        shown[pair] = frame(true);
        hidden[pair] = frame(false);
    }
    return Quantile(shown, 0.5) - Quantile(hidden, 0.5);
}

}  // namespace

double ScreenMilliseconds()
{
    return WallMilliseconds("fixtures/full_screen");
}

double PlainScreenMilliseconds()
{
    return WallMilliseconds("fixtures/plain_screen");
}
