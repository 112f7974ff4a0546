#include "frontend/menu/MenuButtons.h"

#include "controllers/protocol/MenuMessages.h"

#include <nlohmann/json.hpp>

void MenuButtons::Describe(Fields<MenuButtons>& fields)
{
    fields.Add("index", &MenuButtons::index);
    fields.Add("clickedOptionEvent", &MenuButtons::clickedOptionEvent);
    fields.Operation("SetButtonActive", &MenuButtons::SetButtonActive);
}

void MenuButtons::OnOptionSelected(const MsgOptionSelected& msg)
{
    SetButtonActive(msg.option);
    if (msg.clicked)
        clickedOptionEvent.Invoke();
}

Json MenuButtons::GetState()
{
    return {{"index", index}};
}
