#include "frontend/selection/CustomizationScreens.h"

#include "controllers/ServerInputManager.h"
#include "creatures/generation/ProceduralBase.h"
#include "creatures/generation/PropDef.h"
#include "creatures/generation/SaveGameAssetProvider.h"
#include "creatures/generation/ZupletsFactory.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/WrapIndex.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/selection/ConnectedPlayersScenario.h"
#include "frontend/selection/Editing.h"
#include "frontend/selection/ZupletRenders.h"
#include "platform/save/SaveHandler.h"

void CustomizationScreens::Describe(Fields<CustomizationScreens>& fields)
{
    fields.Add("connectedPlayersScenario", &CustomizationScreens::connectedPlayersScenario);
    fields.Add("zupletRenders", &CustomizationScreens::zupletRenders);
    fields.Add("editigns", &CustomizationScreens::editigns);
    fields.Add("moveSound", &CustomizationScreens::moveSound);
    fields.Add("changeSound", &CustomizationScreens::changeSound);
}

void CustomizationScreens::OnCreate()
{
    for (const int id : SaveHandler::instance->saveData().props)
        if (auto prop = MainSystem::saveGameAssetProvider()->GetAsset<PropDef>(id))
            PropsOf(prop->type).push_back(prop);
}

CustomizationScreens::PropList& CustomizationScreens::PropsOf(PropType type)
{
    if (type == PropType::Head)
        return headProps;
    // Whatever is neither head nor face ends up in the body list, which the cursor's top row
    // browses.
    return type == PropType::Face ? faceProps : bodyProps;
}

Editing& CustomizationScreens::CursorOf(const DeviceConnection& device) const
{
    return *editigns.at(device.playerIndex);
}

void CustomizationScreens::InitialSelection(const DevicePtr& device)
{
    // A first pick is simply a step to the right, so it does nothing for a player who is already
    // ready.
    connectedPlayersScenario->OnZupletSelectedNext(device, true);
}

void CustomizationScreens::ShowZuplet(const DevicePtr& device, const std::shared_ptr<ZupletSkin>& skin, int nZuplet)
{
    // The skin comes a frame after it was asked for, when the player or the screen may be gone.
    if (!skin || !object().activeInHierarchy() || !ServerInputManager::instance->IsOnline(*device))
        return;
    zupletRenders->ShowZuplet(device, *skin, nZuplet);
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(changeSound);
}

void CustomizationScreens::UpClicked(const DevicePtr& device)
{
    if (device->ready)
        return;
    CursorOf(*device).UpClicked();
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(moveSound);
}

void CustomizationScreens::DownClicked(const DevicePtr& device)
{
    if (device->ready)
        return;
    CursorOf(*device).DownClicked();
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(moveSound);
}

void CustomizationScreens::StepRow(const DevicePtr& device, bool right)
{
    if (device->ready)
        return;
    // Held by reference, because ChangeProp writes the new position back into the cursor's head,
    // face or top.
    Editing& cursor = CursorOf(*device);
    switch (cursor.row()) {
    case EditingRow::Zuplet: return ServerInputManager::instance->OnZupletSelectedNextEvent(device, right);
    case EditingRow::HeadProp: return ChangeProp(*device, PropType::Head, cursor.head, right);
    case EditingRow::FaceProp: return ChangeProp(*device, PropType::Face, cursor.face, right);
    case EditingRow::TopProp: return ChangeProp(*device, PropType::Body, cursor.top, right);
    }
}

void CustomizationScreens::ChangeProp(const DeviceConnection& device, PropType type, int& choice, bool right)
{
    // Until the studio has caught up, its model would be saved over another creature.
    ZupletRender& render = zupletRenders->Of(device);
    // Leaving here keeps the choice where it was, so a press that comes too early is dropped and
    // not caught up later.
    if (!render.IsShowing(device.selectedZuplet))
        return;

    const PropList& props = PropsOf(type);
    // The null entry means that the size is never 0. With three entries, a step to the right from
    // 2 asks for 3 and wraps to 0, which is wearing nothing.
    choice = WrapIndex(choice + (right ? 1 : -1), static_cast<int>(props.size()));
    const auto& prop = props[choice];
    ProceduralBase& model = render.model();
    if (prop)
        ZupletsFactory::AddPropToZuplet(model, prop);
    else
        ZupletsFactory::RemovePropOfZuplet(model, type);
    // Only a prop with bShowBack turns the model round; moving on to another prop or to nothing
    // brings the front back.
    render.ShowFront(!prop || !prop->bShowBack);
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(changeSound);

    // The stand-in for a damaged creature can be dressed, but must not replace it in the save.
    if (connectedPlayersScenario->hub().IsStandIn(device.selectedZuplet))
        connectedPlayersScenario->OnZupletSkinUpdated(device.selectedZuplet, model.skin());
    else
        ServerInputManager::instance->OnZupletSkinUpdatedEvent(device.selectedZuplet, model.skin());
}
