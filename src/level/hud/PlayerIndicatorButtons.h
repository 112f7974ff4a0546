#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class DeviceConnection;
class PlayerIndicatorImage;
class Sprite;
class Trap;
class UiImage;

/// The pictures of one make of pad's buttons and sticks, by the widget that they stand in for and by hand.
class ButtonIconsSet final : public Asset {
public:
    static void Describe(Fields<ButtonIconsSet>& fields);

    std::shared_ptr<Sprite> tapRIcon, tapLIcon, springRIcon, springLIcon, spinRIcon, spinLIcon;
    std::shared_ptr<Sprite> gyroRIcon, gyroLIcon, accelRIcon, accelLIcon;
};

class PlayerIndicatorButton final : public Component {
public:
    static void Describe(Fields<PlayerIndicatorButton>& fields);

    Ref<UiImage> image;
};

/// Beside a pad player's photo: what to press to work the trap. Beside a phone player's: the mark of the control that
/// works it, as the phone shows it on the widget.
class PlayerIndicatorButtons final : public Component {
public:
    static void Describe(Fields<PlayerIndicatorButtons>& fields);

    void SetDeviceConnection(const DeviceConnection& deviceConnection, const Trap& trap, bool forceLeft);
    void SetSprite(std::size_t sideIndex, std::shared_ptr<Sprite> sprite, Color color);
    /// The mark of the phone's widget that works `trap`; none for a pad.
    std::shared_ptr<Sprite> MarkOf(const DeviceConnection& deviceConnection, const Trap& trap) const;

private:
    Ref<PlayerIndicatorImage> playerIndicatorImage;
    std::array<Ref<PlayerIndicatorButton>, 2> buttons;  // left, right
    std::shared_ptr<ButtonIconsSet> ps4Icons, xboxIcons;
    std::vector<std::shared_ptr<Sprite>> marks;
    std::array<Ref<UiImage>, 2> markIcons;  // left, right
};
