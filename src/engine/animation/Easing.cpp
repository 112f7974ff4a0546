#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

/// Dips a tenth below 0 before it sets off.
float Windup(float t)
{
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1.0f) * t - kPull);
}

/// A spring let go: three swings that die out.
float Elastic(float t)
{
    const float decay = (1.0f - t) * std::exp(-4.5f * t);
    return 1.0f - decay * std::cos(6.0f * std::numbers::pi_v<float> * t);
}

/// A dropped ball: the fall takes 2/5 of the time, and each of the two hops is a quarter as high as the one before.
float Bounce(float t)
{
    const float x = t * 2.5f;
    if (x < 1.0f)
        return x * x;
    if (x < 2.0f)
        return 1.0f - (x - 1.0f) * (2.0f - x);
    return 1.0f - (x - 2.0f) * (2.5f - x);
}

}  // namespace

float Ease(Easing easing, float progress)
{
    const float t = progress;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::Smooth: return t * t * (3.0f - 2.0f * t);
    case Easing::In: return t * t;
    case Easing::Out: return t * (2.0f - t);
    case Easing::Step: return t < 1.0f ? 0.0f : 1.0f;
    case Easing::Back: return 1.0f - Windup(1.0f - t);
    case Easing::Windup: return Windup(t);
    case Easing::Elastic: return Elastic(t);
    case Easing::Bounce: return Bounce(t);
    }
    return t;
}

std::optional<Easing> FindEasing(std::string_view name)
{
    static constexpr std::pair<std::string_view, Easing> kNames[] = {
        {"linear", Easing::Linear}, {"smooth", Easing::Smooth},   {"in", Easing::In},
        {"out", Easing::Out},       {"step", Easing::Step},       {"back", Easing::Back},
        {"windup", Easing::Windup}, {"elastic", Easing::Elastic}, {"bounce", Easing::Bounce}};
    for (const auto& [text, easing] : kNames)
        if (text == name)
            return easing;
    return std::nullopt;
}
