#pragma once

#include <cstdint>
#include <functional>

/// What `Time` reads. Only the engine's frame advances it.
struct Clock {
    static Clock& current();

    void BeginFrame(double realSeconds);
    /// Uses up one physics step's worth of time, if that much has gathered.
    bool TakePhysicsStep();

    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    float maxDelta = 1.0f / 3;
    double unsimulated = 0;  // scaled seconds that physics is behind
    bool isInPhysicsStep = false;
    std::function<int()> localHour;
};
