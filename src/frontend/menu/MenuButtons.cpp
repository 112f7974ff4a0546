/*
 * Tracks the marked button for the master's phone and turns a click into an event.
 */
#include "frontend/menu/MenuButtons.h"

#include "controllers/protocol/MenuMessages.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

#include <nlohmann/json.hpp>

void MenuButtons::Describe(Fields<MenuButtons>& fields)
{
    fields.Add("index", &MenuButtons::index);
    fields.Add("clickedOptionEvent", &MenuButtons::clickedOptionEvent);
    fields.Add("highlightSfx", &MenuButtons::highlightSfx);
    fields.Operation("SetButtonActive", &MenuButtons::SetButtonActive);
}

void MenuButtons::OnOptionSelected(const MsgOptionSelected& msg)
{
    // Compared before SetButtonActive overwrites index: with index 0, an unclicked option 1 sounds
    // once, and a repeat of it stays silent.
    if (const auto audio = MainSystem::audioManager(); audio && msg.option != index && !msg.clicked)
        audio->PlaySfx(highlightSfx);
    // Stored first, so that handlers of the click event read the new index.
    SetButtonActive(msg.option);
    if (msg.clicked)
        clickedOptionEvent.Invoke();
}

Json MenuButtons::GetState()
{
    return {{"index", index}};
}
