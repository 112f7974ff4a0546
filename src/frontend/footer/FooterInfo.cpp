/*
 * Holds the parts of the footer bar and picks the button pictures that suit the master's input
 * device. OnBegin applies the choice to the bar, and FooterCanvas asks for the same choice as its
 * defaults.
 */
#include "frontend/footer/FooterInfo.h"

#include "controllers/ServerInputManager.h"
#include "controllers/pads/KeyPadDeviceConnection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

void FooterInfo::Describe(Fields<FooterInfo>& fields)
{
    fields.Add("leftButton", &FooterInfo::leftButton);
    fields.Add("rightButton", &FooterInfo::rightButton);
    fields.Add("leftText", &FooterInfo::leftText);
    fields.Add("rightText", &FooterInfo::rightText);
    fields.Add("leftImage", &FooterInfo::leftImage);
    fields.Add("rightImage", &FooterInfo::rightImage);
    fields.Add("hotspotInfoParent", &FooterInfo::hotspotInfoParent);
    fields.Add("SSIDText", &FooterInfo::SSIDText);
    fields.Add("passText", &FooterInfo::passText);
    fields.Add("xboxLeftImage", &FooterInfo::xboxLeftImage);
    fields.Add("xboxRightImage", &FooterInfo::xboxRightImage);
}

void FooterInfo::OnBegin()
{
    // Without an Xbox pad this sets each image to the sprite it already has.
    leftImage->SetSprite(defaultSprite(true));
    rightImage->SetSprite(defaultSprite(false));
}

std::shared_ptr<Sprite> FooterInfo::defaultSprite(bool left) const
{
    const ServerInputManager& hub = *ServerInputManager::instance;
    // The cast gives null when the master is some other kind of device, and the pad counts only
    // while keypad input is on.
    const auto pad = hub.keyPadInput() ? std::dynamic_pointer_cast<KeyPadDeviceConnection>(hub.master()) : nullptr;
    if (pad && pad->joystick->vendor == JoystickVendor::XBOX)
        return left ? xboxLeftImage : xboxRightImage;
    // Reads the live image, so a call after a screen has put in its own sprite returns that one.
    return (left ? leftImage : rightImage)->sprite();
}
