// A steady frame allocates nothing from the engine or the game: neither a frame of play nor the main thread's share
// of a drawn frame, outside the graphics driver. One allocation a frame in some list is cheap alone, and a hundred of
// them was what made a frame slow, so each must fail a test where it comes in.

#include "engine/audio/SoundSystem.h"
#include "engine/render/Graphics.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"
#include "support/Allocations.h"
#include "support/game/Solution.h"
#include "support/game/TestParty.h"

#include <gmock/gmock.h>

namespace {

constexpr int kOption = 76;

/// What each of those frames allocated. A creature that comes out, dies or changes its state may allocate in its
/// frame, and a phone's message does, so a steady frame is the median one.
template <class Frame>
std::vector<std::size_t> CountEach(int frames, const Frame& frame)
{
    std::vector<std::size_t> counts(static_cast<std::size_t>(frames));
    std::ranges::generate(counts, [&] { return AllocationsDuring(frame); });
    return counts;
}

std::size_t Median(std::vector<std::size_t> counts)
{
    const auto middle = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
    std::ranges::nth_element(counts, middle);
    return *middle;
}

/// Four phones at a host that draws off screen at its full size and mixes its sound into memory, as at a party.
class DrawingParty : public TestParty {
public:
    static constexpr double kDrawnFrame = 1.0 / 30;

    DrawingParty() : TestParty(Players{4})
    {
        Engine::Get<Graphics>().OpenWindow(WindowMode::Offscreen);
        Engine::Get<SoundSystem>().OpenLoopback();
    }

    void DrawFrame()
    {
        RunFrame(kDrawnFrame);
        Engine::Get<Graphics>().DrawNow();
        // A real device mixes on a thread of its own.
        UncountedDuring([] { Engine::Get<SoundSystem>().ReadLoopback(kDrawnFrame); });
    }

    /// Whatever has just appeared is decoded on other threads, then uploaded and batched as it comes, which takes
    /// the more frames the busier the machine: until a frame allocates nothing, or two seconds of the game have passed.
    /// A frame that allocates every time still fails the count after.
    void Settle()
    {
        for (int frame = 0; frame < 60; ++frame)
            if (AllocationsDuring([this] { DrawFrame(); }) == 0 && frame >= 3)
                return;
    }

    void Choose(int option) { phone(0).Send(kOption, {{"option", option}, {"clicked", true}}); }
};

TEST(SteadyFrames, AFrameOfPlayAllocatesNothing)
{
    // Or a frame that allocates would pass too.
    ASSERT_EQ(AllocationsDuring([] {
                  // Kept where the compiler cannot see it unused, since it may leave out a new and delete in pairs.
                  int* volatile made = new int(1);
                  delete made;
              }),
              1);
    // The heaviest level, one whose wheels report from every phone several times a second, and the first.
    for (const char* level : {"heat_3", "heat_1", "move_1"}) {
        TestParty party(level, Players{4});
        Solution::Play(party, {});
        std::vector<std::size_t> counts;
        while (GameSession::instance->levelStatus == LevelResult::Unresolved && counts.size() < 20'000)
            counts.push_back(AllocationsDuring([&] { party.RunFrame(); }));
        EXPECT_NE(GameSession::instance->levelStatus, LevelResult::Unresolved) << level;
        EXPECT_EQ(Median(counts), 0) << level << " allocated in these frames: " << testing::PrintToString(counts);
    }
}

TEST(SteadyFrames, ADrawnFrameAllocatesNothingOnTheMainThread)
{
    struct Case {
        const char* name;
        /// What the host shows there, or nothing for a level.
        const char* screen;
        /// The menu's options chosen on the way, one after another.
        std::vector<int> choices;
    };
    // The hub with its crowd, then the world page's film over it, then the four creatures' films.
    const Case cases[] = {
        {"a level in play", nullptr, {}},
        {"the menu", "MainMenu", {}},
        {"the world selection", "WorldSelection", {0}},
        {"the creature selection", "CreatureSelection", {0, 0}},
    };
    for (const Case& scene : cases) {
        DrawingParty party;
        if (!scene.screen) {
            party.StartLevel("heat_3");
            party.RunUntilPlaying();
            Solution::Play(party, {});
            party.RunFor(20s);
        } else {
            SaveHandler::instance->saveData().userStats.firstTimePlaying = false;
            GameSession::instance->GoToMenu();
            party.RunThroughSceneChange();
            for (const int option : scene.choices) {
                party.Choose(option);
                party.RunFor(1s);
            }
            ASSERT_TRUE(party.Object(scene.screen).activeInHierarchy()) << scene.name;
        }
        party.Settle();
        const std::vector<std::size_t> counts = CountEach(15, [&] { party.DrawFrame(); });
        EXPECT_EQ(Median(counts), 0) << scene.name << " allocated in these frames: " << testing::PrintToString(counts);
    }
}

}  // namespace
