#include "BenchParty.h"

#include "Measures.h"
#include "engine/audio/SoundSystem.h"
#include "engine/data/ContentRoots.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "support/Allocations.h"

std::vector<std::string> ShippedLevels()
{
    std::vector<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/scenes"))
        if (file.path().stem().extension() == ".solution")
            levels.push_back(file.path().stem().stem());
    std::ranges::sort(levels);
    return levels;
}

bool ForEachLevel(const std::string& name, void (*measure)(benchmark::State&, const std::string&), int iterations)
{
    for (const std::string& level : ShippedLevels()) {
        benchmark::RegisterBenchmark((name + '/' + level).c_str(), measure, level)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

BenchParty::BenchParty(WindowMode window) : TestParty(Players{4}), isInAWindow(window != WindowMode::Offscreen)
{
    Engine::Get<Graphics>().OpenWindow(window);
    Engine::Get<SoundSystem>().OpenLoopback();
}

double BenchParty::DrawFrame()
{
    const double spent = Milliseconds([this] {
        RunFrame(kDrawnFrame);
        // A real window has drawn and shown the frame in its draw phase, as the host's does, and the swap put only a
        // finished picture. Drawing it again would time every frame twice over.
        if (!isInAWindow)
            Engine::Get<Graphics>().DrawNow();
    });
    // A real device mixes on a thread of its own, and so what it allocates is not the frame's.
    UncountedDuring([] { Engine::Get<SoundSystem>().ReadLoopback(kDrawnFrame); });
    return spent;
}

void BenchParty::AskForLevel(const std::string& level)
{
    for (const auto& world : GameProgression::instance->_allWorlds) {
        const auto& levels = world->worldBase->levels;
        if (const auto found = std::ranges::find(levels, level); found != levels.end())
            return GameSession::instance->ZupletsSelected(world, static_cast<int>(found - levels.begin()));
    }
    throw std::invalid_argument("no world lists " + level);
}

bool BenchParty::hasResult()
{
    return GameSession::instance->levelStatus != LevelResult::Unresolved;
}
