#pragma once

#include "controllers/protocol/WidgetType.h"
#include "engine/data/Json.h"

/// One control of the level that a player holds, and the widget that works it.
struct PlayerGameRole {
    PlayerGameRole() = default;
    PlayerGameRole(int controlIndex, WidgetType widgetType)
        : controlIndex(static_cast<std::int16_t>(controlIndex)), widgetType(widgetType)
    {}
    /// From an element of `DeviceConnection::JSONRoles`.
    explicit PlayerGameRole(const Json& role);

    bool operator==(const PlayerGameRole&) const = default;

    std::int16_t controlIndex = -1;
    WidgetType widgetType = WidgetType::Unassigned;
};
