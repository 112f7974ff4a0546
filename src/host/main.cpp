#include "engine/audio/SoundSystem.h"
#include "engine/data/ContentRoots.h"
#include "engine/device/DataFolder.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "host/HostSettings.h"
#include "host/RegisterGame.h"
#include "phonelink/Client.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t isInterrupted = 0;

void CatchSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isInterrupted = 1; });
    // Whoever read our output may have gone; that is no reason to end the party.
    std::signal(SIGPIPE, SIG_IGN);
}

int LocalHour()
{
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_hour;
}

void OpenDevices(const HostSettings& settings)
{
    if (!settings.headless) {
        Engine::Get<Graphics>().OpenWindow(settings.windowed ? WindowMode::Windowed : WindowMode::FullScreen);
        Engine::Get<InputSystem>();
        Engine::Get<SoundSystem>().OpenDevice();
    }
    Engine::Get<phonelink::Client>().Listen(settings.link);
}

void RunFrames(Engine& engine)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

    auto last = Clock::now();
    auto due = last;
    while (!isInterrupted && !Engine::isQuitRequested()) {
        // A late frame moves the schedule, so that no burst of short ones follows it.
        due = std::max(due + kFrame, Clock::now());
        std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

void Host(const HostSettings& settings)
{
    DataFolder::Prepare(settings.dataFolder);
    Engine engine({.contentRoots = DefaultContentRoots(),
                   .dataFolder = settings.dataFolder,
                   .seed = std::random_device()(),
                   .localHour = LocalHour,
                   .registerClasses = RegisterGame});
    // The first scene reads some four hundred files, while the window takes as long to open.
    const auto parsing = Content::ParseAhead();
    OpenDevices(settings);
    Scenes::LoadNow("boot");
    RunFrames(engine);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto isHelp = [](std::string_view argument) { return argument == "--help" || argument == "-h"; };
    if (const auto unknown = std::ranges::find_if_not(arguments, isHelp); unknown != arguments.end()) {
        // A mistyped setting must not look like a start that went well.
        fmt::print(stderr, "zuplets: unknown argument \"{}\".\n\n{}", *unknown, HostSettings::Help());
        return 2;
    }
    if (!arguments.empty()) {
        fmt::print("{}", HostSettings::Help());
        return 0;
    }
    try {
        CatchSignals();
        Host(HostSettings::FromEnvironment());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zuplets: {}\n", error.what());
        return 1;
    }
}
