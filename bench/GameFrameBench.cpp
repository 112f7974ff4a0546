// A frame without drawing, in each level from the start of play to its result. It may cost three times Bullet's own
// share, must run 60 times faster than real time, and allocates nothing in steady play.

#include "support/Allocations.h"
#include "support/BenchParty.h"
#include "support/Measures.h"
#include "support/game/Solution.h"

#include "engine/scene/Scenes.h"
#include "progression/GameSession.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace {

/// Looks at the call stack a few thousand times a second, to tell how much of the time is spent below Bullet's calls.
class BulletSampler {
public:
    BulletSampler()
    {
        running = this;
        // The first backtrace loads a library, which a signal handler must not do.
        backtrace(stacks[0].data(), 1);
        std::signal(SIGALRM, [](int) { running->TakeSample(); });
        // The frame runs on this thread. An alarm for the whole process may land on another, such as the one that
        // writes the save, and walk a stack that is not the frame's.
        sigevent toThisThread{};
        toThisThread.sigev_notify = SIGEV_THREAD_ID;
        toThisThread.sigev_signo = SIGALRM;
        toThisThread._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
        if (timer_create(CLOCK_MONOTONIC, &toThisThread, &timer) != 0)
            throw std::runtime_error("no timer for the sampler");
    }

    ~BulletSampler() { timer_delete(timer); }
    BulletSampler(const BulletSampler&) = delete;
    BulletSampler& operator=(const BulletSampler&) = delete;

    void Start() { Every(kInterval); }
    void Stop() { Every(std::chrono::microseconds(0)); }

    double share() const
    {
        const auto inBullet = std::ranges::count_if(
            std::span(stacks).first(taken), [](const Stack& stack) { return std::ranges::any_of(stack, IsBullet); });
        return static_cast<double>(inBullet) / static_cast<double>(taken);
    }

private:
    using Stack = std::array<void*, 24>;
    static constexpr std::chrono::microseconds kInterval{500};

    void Every(std::chrono::microseconds interval)
    {
        const timespec period{0, std::chrono::nanoseconds(interval).count()};
        const itimerspec times{period, period};
        timer_settime(timer, 0, &times, nullptr);
    }

    static bool IsBullet(void* address)
    {
        Dl_info place;
        if (!dladdr(address, &place))
            return false;
        // The search of its tree of boxes is in a header, and so lies in this program rather than in its libraries.
        return std::strstr(place.dli_fname, "libBullet") || std::strstr(place.dli_fname, "libLinearMath") ||
               (place.dli_sname && std::strstr(place.dli_sname, "6btDbvt21collideTVNoStackAlloc"));
    }

    void TakeSample()
    {
        if (taken < stacks.size())
            backtrace(stacks[taken++].data(), std::tuple_size_v<Stack>);
    }

    static inline BulletSampler* running = nullptr;
    timer_t timer{};
    std::vector<Stack> stacks{20'000};
    std::atomic<std::size_t> taken = 0;
};

/// Every object's place, turn, size and whether it is on, folded into one number: two builds that play a level alike
/// give the same number at every frame.
std::uint64_t PoseHash(const SceneObject& object, std::uint64_t hash = 14695981039346656037ull)
{
    const auto fold = [&hash](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(value); ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    fold(object.localPosition());
    fold(object.localRotation());
    fold(object.localScale());
    fold(object.activeSelf());
    fold(object.childCount());
    for (int i = 0; i < object.childCount(); ++i)
        hash = PoseHash(object.child(i), hash);
    return hash;
}

/// With ZUPLETS_BENCH_TRACE=file, writes a line for each frame of play: the level, the frame and the hash of the
/// scene's poses, and one at the end with the level's result.
class Trace {
public:
    Trace()
    {
        if (const char* path = std::getenv("ZUPLETS_BENCH_TRACE"))
            file.open(path, std::ios::app);
    }

    void Frame(const std::string& level, int frame)
    {
        if (file.is_open())
            file << level << ' ' << frame << ' ' << std::hex << PoseHash(Scenes::active().holder()) << std::dec << '\n';
    }

    void End(const std::string& level, int frame)
    {
        if (file.is_open())
            file << level << " end " << frame << " status " << static_cast<int>(GameSession::instance->levelStatus)
                 << '\n';
    }

private:
    std::ofstream file;
};

void WithoutDrawing(benchmark::State& state, const std::string& level)
{
    Trace trace;
    BulletSampler sampler;
    double frames = 0;
    std::vector<double> allocations;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto party = std::make_unique<TestParty>(level, Players{4});
        Solution::Play(*party, {});
        state.ResumeTiming();

        sampler.Start();
        int frame = 0;
        for (; !BenchParty::hasResult(); ++frames, ++frame) {
            const std::size_t made = AllocationsDuring([&] { party->RunFrame(); });
            allocations.push_back(static_cast<double>(made));
            if (made > 0 && IsWritingAllocationStacks())
                MarkAllocationStacks(fmt::format("{} frame {} allocations {}", level, frame, made));
            trace.Frame(level, frame);
        }
        sampler.Stop();
        trace.End(level, frame);

        state.PauseTiming();
        party.reset();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
    state.counters["gameSeconds"] = Counter(frames * TestWorld::kFrame, Counter::kIsRate);
    state.counters["timesBullet"] = 1 / sampler.share();
    // A steady frame's: creatures that come out, die or change their state may allocate in theirs.
    state.counters["allocations"] = Quantile(allocations, 0.5);
    state.counters["allocationsP90"] = Quantile(allocations, 0.9);
}

const bool kIsRegistered = ForEachLevel("WithoutDrawing", WithoutDrawing, 3);

}  // namespace
