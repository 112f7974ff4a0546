// A tap that has arrived on a real socket must reach its trap in the next frame.

#include "engine/animation/Animator.h"
#include "engine/core/NameHash.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/PlayingSubstate.h"
#include "support/BenchParty.h"
#include "support/SocketPhone.h"
#include "traps/doors/TrapDoor.h"

#include <list>

namespace {

constexpr int kTap = 56;

void TapToTrap(benchmark::State& state)
{
    TestParty party(Players{0});
    ListenOnLoopback();
    // A list builds each phone in place and never moves it when another is added.
    std::list<SocketPhone> phones;
    for (int person = 1; person <= 4; ++person)
        phones.emplace_back(party).Hello(person);
    // Tests the condition before each frame, so a result of 0 means that it already held. The
    // phones are pumped after every frame.
    const auto runUntil = [&](const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition(); ++frames) {
            if (frames > 3600)
                throw std::runtime_error("waited a minute in vain");
            party.RunFrame();
            std::ranges::for_each(phones, &SocketPhone::Pump);
        }
        return frames;
    };
    party.StartLevel("move_1");
    runUntil([] { return LevelCommon::gameState()->gameSubstates->IsInState<PlayingSubstate>(); });

    const TrapDoor& door = party.Get<TrapDoor>("LastGate");
    const auto isOpening = [&] { return party.Get<Animator>("LastGate").GetBool(NameHash("bOpen")); };
    int seqNumber = 0, mostFrames = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // The capture is set once, when the lambda is made: this waits at least half a second of
        // game time, and longer while the door cannot change.
        runUntil([&, rested = Time::now() + 0.5] { return Time::now() >= rested && door.canChangeState(); });
        // The timed wait is for a change from this value, so it serves opening and closing alike.
        const bool wasOpening = isOpening();
        // All four tap; the host has to pick out the one who holds the door.
        for (const bool isDown : {true, false}) {
            // The number rises with each message, not each phone: the first round sends 0 for the
            // press and 1 for the release, the second 2 and 3.
            const Json tap = {{"id", kTap},
                              {"controlIndex", door.controlIndex},
                              {"seqNumber", seqNumber++},
                              {"status", isDown},
                              {"justPressed", isDown}};
            for (SocketPhone& phone : phones)
                phone.SendFrame(tap.dump());
        }
        state.ResumeTiming();
        // Sending is over before timing resumes. A result of 1 means that the change showed after
        // the first frame; the slowest round is kept.
        mostFrames = std::max(mostFrames, runUntil([&] { return isOpening() != wasOpening; }));
    }
    state.counters["mostFrames"] = mostFrames;
}

}  // namespace

BENCHMARK(TapToTrap)->Iterations(40)->Unit(benchmark::kMicrosecond);
