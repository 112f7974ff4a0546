#include "controllers/DeviceConnection.h"

#include "frontend/hub/FirstZupletsIntro.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void DeviceConnection::SendWaitForMaster(const DeviceConnection& master)
{
    // On the first run the master's phone has the egg, and everybody else watches it hatch on the television.
    const std::string text = FirstZupletsIntro::WaitingText();
    SendShowWaitingScreen(text != "IDS_APP_WAITING_TEXT_MASTER", text, master.playerProfile.playerName);
}

void DeviceConnection::AddRole(PlayerGameRole role)
{
    roles.push_back(role);
    if (roles.size() > kMaxRoles)
        roles.erase(roles.begin());
}

bool DeviceConnection::HoldsControl(int controlIndex) const
{
    return std::ranges::find(roles, controlIndex, &PlayerGameRole::controlIndex) != roles.end();
}

std::string DeviceConnection::JSONRoles() const
{
    Json list = Json::array();
    for (const PlayerGameRole& role : roles)
        list.push_back({{"controlIndex", role.controlIndex}, {"widgetType", role.widgetType}});
    return list.dump();
}
