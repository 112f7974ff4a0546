#pragma once

#include "engine/scene/Component.h"

class MainMenuServer;
class MenuButtons;
struct MsgOptionSelected;

/// The main menu's panel with the two buttons.
class PlayersConnectedMenu final : public Component {
public:
    static void Describe(Fields<PlayersConnectedMenu>& fields);

    void OnOptionSelected(const MsgOptionSelected& msg);

    Ref<MainMenuServer> mainMenuServer;
    Ref<MenuButtons> menuButtons;
};

/// The main menu's panel that tells an empty room how to join.
class NoPlayersConnectedMenu final : public Component {
public:
    static void Describe(Fields<NoPlayersConnectedMenu>& fields);

    void OnBegin() override;

private:
    Ref<SceneObject> keyPadText;
    Ref<SceneObject> networkText;
};
