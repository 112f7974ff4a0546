/*
 * Reads a role back from its JSON object; a missing key throws.
 */
#include "controllers/PlayerGameRole.h"

#include <nlohmann/json.hpp>

PlayerGameRole::PlayerGameRole(const Json& role)
    : PlayerGameRole(role.at("controlIndex").get<int>(), role.at("widgetType").get<WidgetType>())
{}
