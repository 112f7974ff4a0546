/*
 * Puts the hint for working a trap beside the player's photo. SetDeviceConnection tells a key pad
 * from other devices: a pad gets a picture by make, widget type and hand, tinted in the player's
 * colour, and a phone gets its control's mark. Slots that a call does not fill are left as they
 * were.
 */
#include "level/hud/PlayerIndicatorButtons.h"

#include "controllers/pads/KeyPadDeviceConnection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "level/hud/ControlMark.h"
#include "level/hud/PlayerIndicatorImage.h"
#include "level/hud/PlayerPhoto.h"
#include "traps/Trap.h"

namespace {

// Places in both `buttons` and `markIcons`, whose order must agree with these.
constexpr std::size_t kLeft = 0, kRight = 1;

}  // namespace

void ButtonIconsSet::Describe(Fields<ButtonIconsSet>& fields)
{
    fields.Add("tapRIcon", &ButtonIconsSet::tapRIcon);
    fields.Add("tapLIcon", &ButtonIconsSet::tapLIcon);
    fields.Add("springRIcon", &ButtonIconsSet::springRIcon);
    fields.Add("springLIcon", &ButtonIconsSet::springLIcon);
    fields.Add("spinRIcon", &ButtonIconsSet::spinRIcon);
    fields.Add("spinLIcon", &ButtonIconsSet::spinLIcon);
    fields.Add("gyroRIcon", &ButtonIconsSet::gyroRIcon);
    fields.Add("gyroLIcon", &ButtonIconsSet::gyroLIcon);
    fields.Add("accelRIcon", &ButtonIconsSet::accelRIcon);
    fields.Add("accelLIcon", &ButtonIconsSet::accelLIcon);
}

void PlayerIndicatorButton::Describe(Fields<PlayerIndicatorButton>& fields)
{
    fields.Add("image", &PlayerIndicatorButton::image);
}

void PlayerIndicatorButtons::Describe(Fields<PlayerIndicatorButtons>& fields)
{
    fields.Add("playerIndicatorImage", &PlayerIndicatorButtons::playerIndicatorImage);
    fields.Add("buttons", &PlayerIndicatorButtons::buttons);
    fields.Add("ps4Icons", &PlayerIndicatorButtons::ps4Icons);
    fields.Add("xboxIcons", &PlayerIndicatorButtons::xboxIcons);
    fields.Add("marks", &PlayerIndicatorButtons::marks);
    fields.Add("markIcons", &PlayerIndicatorButtons::markIcons);
}

void PlayerIndicatorButtons::SetDeviceConnection(const DeviceConnection& deviceConnection, const Trap& trap,
                                                 bool forceLeft)
{
    const auto* pad = dynamic_cast<const KeyPadDeviceConnection*>(&deviceConnection);
    if (!pad) {
        // A second trap of the same player goes to the left, as a pad's second hint does.
        const Ref<UiImage>& icon = markIcons.at(forceLeft ? kLeft : kRight);
        // ControlMark gives none for a device that is not a phone or a control that the player
        // does not hold, and the icon then stays untouched.
        if (auto mark = ControlMark(marks, deviceConnection, trap.controlIndex); mark && icon)
            ShowControlMark(*icon, std::move(mark));
        return;
    }
    // A vendor other than PS4 falls back to the Xbox pictures. Without a set for the make no hint
    // is shown.
    const auto& iconsOfMake = pad->joystick->vendor == JoystickVendor::PS4 ? ps4Icons : xboxIcons;
    if (!iconsOfMake)
        return;
    const ButtonIconsSet& icons = *iconsOfMake;
    const Color color = PlayerColorOf(pad->playerIndex);
    const bool isLeft = pad->GetInputSide(trap.controlIndex) == "L";
    // The hand picks the picture and the slot picks the place, and the two can differ: with
    // forceLeft, an input on the right keeps its right-hand picture but appears in the left slot.
    const std::size_t slot = forceLeft || isLeft ? kLeft : kRight;

    switch (trap._controlType) {
    case WidgetType::Slide: SetSprite(slot, isLeft ? icons.springLIcon : icons.springRIcon, color); break;
    case WidgetType::Tap: SetSprite(slot, isLeft ? icons.tapLIcon : icons.tapRIcon, color); break;
    case WidgetType::Spin: SetSprite(slot, isLeft ? icons.spinLIcon : icons.spinRIcon, color); break;
    case WidgetType::AccelBall: SetSprite(slot, isLeft ? icons.accelLIcon : icons.accelRIcon, color); break;
    // These two types use both slots at once, so neither the input's side nor forceLeft matters
    // here.
    case WidgetType::Gyroscope:
    case WidgetType::AccelHorizon:
        SetSprite(kLeft, icons.gyroLIcon, color);
        SetSprite(kRight, icons.gyroRIcon, color);
        break;
    default: break;
    }
}

// Uses the same lookup as SetDeviceConnection but changes no icon, so a caller can show the mark
// elsewhere and have it agree with the badge.
std::shared_ptr<Sprite> PlayerIndicatorButtons::MarkOf(const DeviceConnection& deviceConnection, const Trap& trap) const
{
    return ControlMark(marks, deviceConnection, trap.controlIndex);
}

// Accepts 0 or 1; `at` throws for a larger index. The hint's object is activated here and nothing
// in this class switches it off again.
void PlayerIndicatorButtons::SetSprite(std::size_t sideIndex, std::shared_ptr<Sprite> sprite, Color color)
{
    PlayerIndicatorButton& hint = *buttons.at(sideIndex);
    hint.object().SetActive(true);
    hint.image->SetSprite(std::move(sprite));
    hint.image->SetColor(color);
}
