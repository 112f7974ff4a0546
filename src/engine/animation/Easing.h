#pragma once

#include <optional>
#include <string_view>

/// How a value travels from one key to the next.
enum class Easing { Linear, Smooth, In, Out, Step, Back, Windup, Elastic, Bounce };

/// Maps progress 0..1 to a blend factor that starts at 0 and ends at 1. Back, Windup and Elastic leave that range.
float Ease(Easing easing, float progress);

/// The easing that content calls by this (lower-case) name.
std::optional<Easing> FindEasing(std::string_view name);
