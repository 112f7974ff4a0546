#pragma once

#include <nlohmann/json_fwd.hpp>

/// JSON that keeps its members in order. Include <nlohmann/json.hpp> where it is built or read.
using Json = nlohmann::ordered_json;
