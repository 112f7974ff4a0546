/*
 * Serves ZupletsMenu both as a receiver of the phones' options and as a source of state for the
 * master's phone. Device events and the hub's events come in through ZupletsMenu, while
 * CheckConnections is the one place that picks the panel.
 */
#pragma once

#include "engine/scene/Component.h"
#include "frontend/OptionHandler.h"
#include "frontend/StateHandler.h"

class FadeUI;
class FirstZupletsIntro;
class PlayersConnectedMenu;
class ZupletsMenu;

/// The menu's first screen. It shows how to join, the first-run intro or the two buttons, and passes word between the
/// intro and the hub.
class MainMenuServer final : public Component, public OptionHandler, public StateHandler {
public:
    static void Describe(Fields<MainMenuServer>& fields);

    void OnActivate() override;
    // A second try at the subscription, for an overlay that did not exist yet in OnActivate.
    void OnBegin() override { HearOverlay(); }
    void OnDeactivate() override;

    /// Chooses the panel.
    void CheckConnections();
    void OnDeviceInfo(const DevicePtr& device);
    void OnDeviceDisconnected(const DevicePtr& device);

    void OnOptionSelected(const MsgOptionSelected& msg) override;
    void OnBack(const DevicePtr&) override {}
    void OptionClicked();

    Json GetState() override;
    void SetState(const Json&) override {}

    void OnFirstZupletsIntroStart();
    void OnFirstZupletsIntroStateChanged(int state);
    void OnFirstZupletsIntroShakeDone();
    void OnFirstZupletsAppearStart();
    void OnHubZupletsFirstAppearFinished();
    void OnFirstZupletsIntroFinished();

    void OnZupletsVideoStarts();
    void OnFadeIn(FadeUI&) { CheckConnections(); }

    Ref<ZupletsMenu> zupletsMenu;
    Ref<FadeUI> mainMenuFadeUI;

private:
    // Reads the intro object's own active flag, which CheckConnections sets, so the flag doubles
    // as the memory that the intro has begun.
    bool isIntroShown() const;
    void HearOverlay();

    Ref<FirstZupletsIntro> firstZupletsIntro;
    Ref<PlayersConnectedMenu> playersConnectedMenu;
    Ref<SceneObject> noPlayersConnected;
    Ref<SceneObject> footerInfo;
};
