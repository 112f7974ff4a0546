#pragma once

#include <cstdlib>
#include <memory>

/// A world that lasts from one input to the next, since starting one takes as long as a thousand inputs.
template <class World>
std::unique_ptr<World>& KeptWorld()
{
    static std::unique_ptr<World> world;
    return world;
}

template <class World, class... Args>
World& RenewWorld(Args&&... args)
{
    KeptWorld<World>().reset();
    KeptWorld<World>() = std::make_unique<World>(std::forward<Args>(args)...);
    // Registered after the engine's own statics exist, so that the world ends before they do.
    [[maybe_unused]] static const int registered = std::atexit([] { KeptWorld<World>().reset(); });
    return *KeptWorld<World>();
}
