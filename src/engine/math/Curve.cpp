/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 * Both searches are binary and need keys in order of time.
 */
#include "engine/math/Curve.h"

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Keys at the same time would divide by zero. The keys are stored as given, so startTime must
    // not be the later one.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // Tangents left at zero make Evaluate a plain SmoothStep.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // `next` is strictly later than `time` and `last` is not, so the span is above zero even where
    // keys share a time.
    const Key& last = next[-1];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Together with SmoothStep this is the cubic Hermite curve. Linear(0, 0, 2, 4) at 0.5 has t =
    // 0.25: 0.625 from SmoothStep plus 2 * 0.1875 * 1 = 0.375 gives 1, right on the line.
    const float bend = (1 - t) * last.outTangent - t * next->inTangent;
    return SmoothStep(last.value, next->value, t) + span * t * (1 - t) * bend;
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::White();
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().color;
    if (next == keys.end())
        return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}
