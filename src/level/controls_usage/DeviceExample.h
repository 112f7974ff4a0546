#pragma once

#include "controllers/PlayerGameRole.h"
#include "engine/scene/Component.h"

class Animator;
class DeviceConnection;
class Sprite;
class UiImage;
class UiText;

namespace ControlsUsage {

class Device;
class DescriptionTexts;
class Player;

/// A picture of a player's phone, with a few words on each of its widgets.
class DeviceExample final : public Component {
public:
    static void Describe(Fields<DeviceExample>& fields);

    void Init(Player& panel, const DeviceConnection& deviceConnection);

    Ref<Player> player;

private:
    Ref<Device> device;
    Ref<DescriptionTexts> descriptionTexts;
};

/// A piece of the example whose animation is chosen once. An animator forgets its parameters when it is hidden, as
/// the overview is behind a tutorial card, so this repeats them. List it after the animator.
class AnimatedPiece : public Component {
public:
    static void Describe(Fields<AnimatedPiece>& fields);

    void OnActivate() override;

protected:
    void SetBool(std::string_view parameter, bool value);

private:
    Ref<Animator> animator;
    std::vector<std::pair<int, bool>> parameters;
};

/// A widget that works itself.
class Control final : public AnimatedPiece {
public:
    void Init(PlayerGameRole role, int index);
};

/// The place of one widget on the phone's screen.
class DeviceBackground final : public Component {
public:
    static void Describe(Fields<DeviceBackground>& fields);

    void SetRole(PlayerGameRole role, int index);

private:
    Ref<Device> device;
};

/// The phone's body.
class Device final : public AnimatedPiece {
public:
    static void Describe(Fields<Device>& fields);

    void SetDeviceConnection(const DeviceConnection& deviceConnection);

    Ref<DeviceExample> deviceExample;

private:
    Ref<UiImage> backgroundImage;
    std::vector<Ref<DeviceBackground>> deviceBackgrounds;
    /// The phone's marks of its controls, one per role, as its widgets and the traps' badges show them.
    std::vector<std::shared_ptr<Sprite>> marks;
    std::vector<Ref<UiImage>> markIcons;
};

class DescriptionTexts final : public AnimatedPiece {
public:
    static void Describe(Fields<DescriptionTexts>& fields);

    /// Texts beyond the last role repeat its description.
    void Init(const DeviceConnection& deviceConnection);

private:
    Ref<DeviceExample> deviceExample;
    std::vector<Ref<UiText>> descriptionText;
};

}  // namespace ControlsUsage

/// Marks a description whose term is fixed in its template.
class DescriptionText final : public Component {
public:
    static void Describe(Fields<DescriptionText>& fields);

    void SetText(const std::string& /*idsString*/) {}

private:
    Ref<UiText> localize;
};
