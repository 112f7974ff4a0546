// The cost of a frame with 2,000 stepping components, 500 waiting routines and 100 animators, and with multiples of
// that load. The budget is 0.3 ms for each multiple, and no allocation once warm.

#include "engine/animation/Animator.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Raised by the replaced operator new at the end of the file, for the whole program. Frame takes
// the difference around each timed frame, so it is never reset.
std::size_t allocations = 0;

class Stepper final : public Component {
public:
    void OnPhysicsStep() override { speed += Time::delta(); }
    void OnFrame() override { distance += speed * Time::delta(); }

    Routine CoWait(int kind)
    {
        // Never ends, so each routine waits for the whole run. Frame passes 0, 4, 8 and so on,
        // whose remainders 0, 1, 2 share the routines almost evenly among the three waits. The
        // last is never met, since distance starts at 0 and only grows.
        for (;;)
            if (kind % 3 == 0)
                co_await NextFrame();
            else if (kind % 3 == 1)
                co_await Seconds(0.5f);
            else
                co_await Until([this] { return distance < 0; });
    }

private:
    float speed = 0;
    float distance = 0;
};

/// About as much as a creature: five moving parts, and a cross-fade every second.
constexpr const char* kWalker = R"(
Animator:
  controller:
    fade: 0.2
    states:
      idle: {loop: 1, Body/grow.y: [1, 1.05, 1], to: walk}
      walk:
        loop: 0.5
        Body/move.y: [0, 0.1, 0, 0.1, 0]
        Body/grow: {wave: 0.05}
        ArmL/turn.x: {wave: 30}
        ArmR/turn.x: {wave: -30}
        LegL/turn.x: [-30, 30, -30]
        LegR/turn.x: [30, -30, 30]
        to: idle at 3
children:
  - {name: Body, children: [{name: ArmL}, {name: ArmR}, {name: LegL}, {name: LegR}]}
)";

void Frame(benchmark::State& state)
{
    const auto load = state.range(0);
    TestWorld world;
    world.WriteContent("walker.yaml", kWalker);
    for (int i = 0; i < 2000 * load; ++i) {
        const auto stepper = SceneObject::Create("Stepper")->AddComponent<Stepper>();
        if (i % 4 == 0)
            stepper->StartRoutine(stepper->CoWait(i));
    }
    // Staggered starts keep the cross-fades from all falling in the same frame: walker 90 is
    // advanced by 30/60 = 0.5.
    for (int i = 0; i < 100 * load; ++i)
        Instantiate(Content::Template("walker"))->GetComponent<Animator>()->Advance(float(i % 60) / 60);
    // Warms up before timing, so that first-time allocations fall outside the counted frames.
    world.RunFor(6s);

    std::size_t allocated = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = allocations;
        world.RunFrame();
        allocated += allocations - before;
    }
    // A total over all timed frames, not a mean: a single allocation fails the run.
    state.counters["allocations"] = double(allocated);
    state.SetComplexityN(load);
    if (allocated > 0)
        state.SkipWithError(fmt::format("warm frames allocated {} times", allocated).c_str());
}

}  // namespace

BENCHMARK(Frame)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Array new ends up here too by default, but over-aligned new does not and goes uncounted. The
// memory is malloc's, so both deletes must use free.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
