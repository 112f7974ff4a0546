#pragma once

// What nearly every source file needs. Changing any of these rebuilds everything.

#include "engine/core/NameHash.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include <chrono>
#include <deque>
#include <numeric>
#include <set>
#include <unordered_set>
#include <variant>
