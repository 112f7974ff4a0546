#include "frontend/widgets/SelectableUIElement.h"

#include "controllers/ServerInputManager.h"

void SelectableUIElement::Describe(Fields<SelectableUIElement>& fields)
{
    fields.Add("selectionImage", &SelectableUIElement::selectionImage);
    fields.Add("onAccepted", &SelectableUIElement::onAccepted);
}

void SelectableUIElementContainer::Describe(Fields<SelectableUIElementContainer>& fields)
{
    fields.Add("selectableUIElements", &SelectableUIElementContainer::selectableUIElements);
    fields.Add("selectedOption", &SelectableUIElementContainer::selectedOption);
    fields.Add("backEvent", &SelectableUIElementContainer::backEvent);
}

void SelectableUIElementContainer::SetSelected(int selected)
{
    selectableUIElements.at(selectedOption)->Unselected();
    selectedOption = std::clamp(selected, 0, static_cast<int>(selectableUIElements.size()) - 1);
    selectableUIElements[selectedOption]->Selected();
}

void SelectableUIElementContainer::OnFrame()
{
    const ServerInputManager& input = *ServerInputManager::instance;
    SelectableUIElement& marked = *selectableUIElements.at(selectedOption);
    if (input.IsAxisDown(Axis::Vertical, AxisState::Negative))
        SetSelected(selectedOption + 1);
    else if (input.IsAxisDown(Axis::Vertical, AxisState::Positive))
        SetSelected(selectedOption - 1);
    else if (input.IsAxisDown(Axis::Horizontal, AxisState::Positive))
        marked.Right();
    else if (input.IsAxisDown(Axis::Horizontal, AxisState::Negative))
        marked.Left();
    else if (input.IsButtonDown(InputAction::Accept))
        marked.Accepted();
    else if (input.IsButtonDown(InputAction::Back))
        backEvent.Invoke();
}
