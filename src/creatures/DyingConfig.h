#pragma once

#include <cstdint>

/// How a creature dies.
struct DyingConfig {
    std::int32_t animTriggerHash = 0;  // 0 for no animation
    float timeToShadeOut = 1;          // seconds until it starts to dissolve
    bool makeItKinematic = true;
    bool enableCollisions = false;
    bool bChangeLayer = true;  // with collisions on, it becomes a ghost to other creatures
    bool explode = false;      // it bursts at once, with no animation
};
