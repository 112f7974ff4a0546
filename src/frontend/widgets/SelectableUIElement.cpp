/*
 * Runs a menu that is worked with keys or a pad. The container reads the input each frame and
 * either moves the mark, passes the press to the marked entry, or goes back. Its place in the
 * list, selectedOption, is kept between openings, and SetSelected keeps it in step with the
 * entries' highlights.
 */
#include "frontend/widgets/SelectableUIElement.h"

#include "controllers/ServerInputManager.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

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
    fields.Add("moveSfx", &SelectableUIElementContainer::moveSfx);
}

void SelectableUIElementContainer::OnActivate()
{
    std::erase_if(selectableUIElements, [](const auto& entry) { return !entry->object().activeSelf(); });
    SetSelected(selectedOption);
}

void SelectableUIElementContainer::SetSelected(int selected)
{
    // The old mark is cleared first, so that choosing the same entry again leaves it marked. At
    // least one entry is needed: at() throws on an empty list, before the clamp is given an upper
    // bound of -1.
    selectableUIElements.at(selectedOption)->Unselected();
    selectedOption = std::clamp(selected, 0, static_cast<int>(selectableUIElements.size()) - 1);
    selectableUIElements[selectedOption]->Selected();
}

void SelectableUIElementContainer::OnFrame()
{
    // One press is handled per frame, in the order of this chain: a vertical press wins over a
    // horizontal one, and both win over the buttons. Down is the negative direction, and raises
    // the index.
    SelectableUIElement& marked = *selectableUIElements.at(selectedOption);
    const int wasSelected = selectedOption;
    if (IsAxisDown(Axis::Vertical, AxisState::Negative))
        SetSelected(selectedOption + 1);
    else if (IsAxisDown(Axis::Vertical, AxisState::Positive))
        SetSelected(selectedOption - 1);
    else if (IsAxisDown(Axis::Horizontal, AxisState::Positive))
        marked.Right();
    else if (IsAxisDown(Axis::Horizontal, AxisState::Negative))
        marked.Left();
    else if (IsButtonDown(InputAction::Accept))
        marked.Accepted();
    else if (IsButtonDown(InputAction::Back))
        Back();
    // Pressing up on the first entry is clamped back to 0, so nothing has changed and no sound
    // plays.
    if (const auto audio = MainSystem::audioManager(); audio && selectedOption != wasSelected)
        audio->PlaySfx(moveSfx);
}

bool SelectableUIElementContainer::IsAxisDown(Axis axis, AxisState state) const
{
    return ServerInputManager::instance->IsAxisDown(axis, state);
}

bool SelectableUIElementContainer::IsButtonDown(InputAction action) const
{
    return ServerInputManager::instance->IsButtonDown(action);
}
