#pragma once

#include "engine/scene/Component.h"
#include "frontend/OptionHandler.h"

class CustomizationScreens;
class HubControllerServer;
class HubZupletsMenuServer;
class PortraitFactory;
class ProceduralBase;
class UiImage;
class ZupletsMenu;

/// The menu screen on which every player picks a creature of the hub, dresses it and confirms.
class ConnectedPlayersScenario final : public Component, public OptionHandler {
public:
    static void Describe(Fields<ConnectedPlayersScenario>& fields);

    void OnCreate() override;

    /// Forgets what was chosen the last time that the screen was up.
    void StartOver();

    void OnDeviceInfo(const DevicePtr& device);
    void OnPlayerProfile(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);

    void OnZupletSelectedNext(const DevicePtr& deviceConnection, bool bRight);
    /// Gives the hub's creature the props of that skin.
    void OnZupletSkinUpdated(int zupletIdx, const std::shared_ptr<ZupletSkin>& zupletSkin);
    void OnPlayerSelectedZuplet(const DevicePtr& device);
    void UpdatePortrait(int portaitIdx, const ZupletSkin& zupletSkin);

    void OnOptionSelected(const MsgOptionSelected&) override {}
    void OnBack(const DevicePtr& device) override;

    HubZupletsMenuServer& hub() const;

private:
    ProceduralBase& HubCreature(int index) const;
    void WithdrawConfirmations();
    void RefreshAloneText();

    Ref<ZupletsMenu> zupletsMenu;
    Ref<HubControllerServer> hubControllerServer;
    Ref<CustomizationScreens> customizationScreens;
    Ref<PortraitFactory> portraitFactory;
    // By seat: a portrait, or its background while there is none.
    std::vector<Ref<SceneObject>> portraits;
    std::vector<Ref<UiImage>> portraitsBkg;
    Ref<SceneObject> aloneText;
    bool canGoBack = true;
};
