#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "frontend/StateHandler.h"

class AudioClip;
struct MsgOptionSelected;

/// The numbers are those that the phone sends.
enum class MainMenuOption { Play = 0, Album = 1 };

constexpr bool IsMainMenuOption(int option)
{
    return option == static_cast<int>(MainMenuOption::Play) || option == static_cast<int>(MainMenuOption::Album);
}

/// A row of buttons that the master's phone mirrors.
class MenuButtons final : public Component, public StateHandler {
public:
    static void Describe(Fields<MenuButtons>& fields);

    void OnOptionSelected(const MsgOptionSelected& msg);
    void SetButtonActive(int button) { index = button; }

    Json GetState() override;
    void SetState(const Json&) override {}

    int index = 0;

private:
    ActionList clickedOptionEvent;
    std::shared_ptr<AudioClip> highlightSfx;  // another button marked
};
