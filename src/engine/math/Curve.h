#pragma once

#include "engine/math/Color.h"

#include <vector>

/// A number over time, through keys with tangents. It holds its end values outside the keys and is 0 without any.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;  // slopes
    };

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    std::vector<Key> keys;  // in order of time
};

/// A colour over time. It is white without keys.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;  // in order of time
};
