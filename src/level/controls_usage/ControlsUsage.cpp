/*
 * Builds the overview of the players' controls from a layout chosen by the number of device
 * connections. The layout gives each connected player's device a panel and indexes the panels by
 * device uid, so that a profile arriving later reaches the right one. Profiles that come before
 * Init, or for a device without a panel, are ignored.
 */
#include "level/controls_usage/ControlsUsage.h"

#include "controllers/ServerInputManager.h"
#include "level/controls_usage/Player.h"

namespace ControlsUsage {

void ControlsUsage::Describe(Fields<ControlsUsage>& fields)
{
    fields.Add("deviceExampleTemplates", &ControlsUsage::deviceExampleTemplates);
    fields.Add("controlTemplates", &ControlsUsage::controlTemplates);
    fields.Add("nPlayersTemplates", &ControlsUsage::nPlayersTemplates);
    fields.Add("descritionStrings", &ControlsUsage::descritionStrings);
    fields.Add("autoStart", &ControlsUsage::autoStart);
}

void ControlsUsage::Init()
{
    // The count itself is the index, so two connections take entry 2 and the list needs at least
    // three entries; at throws past the end.
    const Ref<SceneObject> layout = nPlayersTemplates.at(ServerInputManager::instance->deviceConnections.size());
    // A level that is opened on its own has no players.
    if (!layout)
        return;
    nPlayers = Instantiate(layout, object())->GetComponent<NPlayers>();
    nPlayers->Init(*this);
    nPlayers->object().SetActive(autoStart);
}

void ControlsUsage::OnPlayerProfile(const DevicePtr& deviceConnection)
{
    if (!nPlayers)
        return;
    if (const auto found = nPlayers->playerDevice.find(deviceConnection->uid); found != nPlayers->playerDevice.end())
        found->second->playerInfo->OnPlayerProfile(*deviceConnection);
}

void NPlayers::Describe(Fields<NPlayers>& fields)
{
    fields.Add("players", &NPlayers::players);
}

void NPlayers::Init(ControlsUsage& root)
{
    controlsUsage = root;
    const ServerInputManager& hub = *ServerInputManager::instance;
    for (const DevicePtr& device : hub.sortedConnections) {
        if (!device || !hub.IsPlayer(*device))
            continue;
        // The number of panels already filled picks the next one, so skipped devices leave no gap:
        // if the second of three is not a player, the third gets panel 1.
        const Ref<Player> panel = players.at(playerDevice.size());
        panel->nPlayers = this;
        panel->SetDeviceConnection(*device);
        playerDevice[device->uid] = panel;
    }
}

}  // namespace ControlsUsage
