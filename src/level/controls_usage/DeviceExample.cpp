/*
 * Fills in the picture of a player's phone from the roles of its device connection. DeviceExample
 * stores the panel before it passes the connection on, because the phone's body and the texts both
 * reach the overview's templates and terms through it. The body creates a widget for each role,
 * shows the role's mark and sets flags that choose the animation. Each animated piece records its
 * flags and applies them again when it is activated.
 */
#include "level/controls_usage/DeviceExample.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/controls_usage/Player.h"
#include "level/hud/ControlMark.h"
#include "level/hud/PlayerPhoto.h"

namespace ControlsUsage {

namespace {

// Both types turn on the same Gyroscope flag of the phone's body, which has no separate one for
// AccelHorizon.
bool IsTurned(PlayerGameRole role)
{
    return role.widgetType == WidgetType::Gyroscope || role.widgetType == WidgetType::AccelHorizon;
}

bool IsShaken(PlayerGameRole role)
{
    return role.widgetType == WidgetType::AccelBall;
}

}  // namespace

void DeviceExample::Describe(Fields<DeviceExample>& fields)
{
    fields.Add("device", &DeviceExample::device);
    fields.Add("descriptionTexts", &DeviceExample::descriptionTexts);
}

void DeviceExample::Init(Player& panel, const DeviceConnection& deviceConnection)
{
    player = panel;
    device->SetDeviceConnection(deviceConnection);
    descriptionTexts->Init(deviceConnection);
}

void AnimatedPiece::Describe(Fields<AnimatedPiece>& fields)
{
    fields.Add("animator", &AnimatedPiece::animator);
}

void AnimatedPiece::OnActivate()
{
    // Repeated in the order in which they were set, so if a parameter was set twice its later
    // value wins here too.
    for (const auto& [hash, value] : parameters)
        animator->SetBool(hash, value);
}

void AnimatedPiece::SetBool(std::string_view parameter, bool value)
{
    parameters.emplace_back(NameHash(parameter), value);
    animator->SetBool(NameHash(parameter), value);
}

void Control::Init(PlayerGameRole role, int index)
{
    // The enumerator's name is the animator's parameter, so renaming a widget type means renaming
    // that parameter as well.
    SetBool(EnumName(role.widgetType), true);
    // Set for each widget but the first.
    SetBool("Delay", index > 0);
}

void DeviceBackground::Describe(Fields<DeviceBackground>& fields)
{
    fields.Add("device", &DeviceBackground::device);
}

void DeviceBackground::SetRole(PlayerGameRole role, int index)
{
    const Ref<SceneObject> widget = device->deviceExample->player->overview().ControlTemplate(role.widgetType);
    Instantiate(widget, object())->GetComponent<Control>()->Init(role, index);
}

void Device::Describe(Fields<Device>& fields)
{
    fields.Inherit<AnimatedPiece>();
    fields.Add("deviceExample", &Device::deviceExample);
    fields.Add("backgroundImage", &Device::backgroundImage);
    fields.Add("deviceBackgrounds", &Device::deviceBackgrounds);
    fields.Add("marks", &Device::marks);
    fields.Add("markIcons", &Device::markIcons);
}

void Device::SetDeviceConnection(const DeviceConnection& deviceConnection)
{
    const auto& roles = deviceConnection.roles;
    backgroundImage->SetColor(PlayerColorOf(deviceConnection.playerIndex));
    // Position i in each list belongs to role i. There must be a background for each role, since
    // at throws past the end, whereas a role without a mark or an icon is shown without one.
    for (std::size_t i = 0; i < roles.size(); ++i) {
        deviceBackgrounds.at(i)->SetRole(roles[i], static_cast<int>(i));
        auto mark = ControlMark(marks, deviceConnection, roles[i].controlIndex);
        if (mark && i < markIcons.size() && markIcons[i])
            ShowControlMark(*markIcons[i], std::move(mark));
    }
    SetBool("Horizontal", roles.size() > 1);
    SetBool("Gyroscope", std::ranges::any_of(roles, IsTurned));
    SetBool("AccelBall", std::ranges::any_of(roles, IsShaken));
    // Only the second role matters here. A lone AccelBall sets AccelBall without Delay, while an
    // untilted widget followed by a Gyroscope sets Horizontal, Gyroscope and Delay.
    SetBool("Delay", roles.size() > 1 && (IsTurned(roles[1]) || IsShaken(roles[1])));
}

void DescriptionTexts::Describe(Fields<DescriptionTexts>& fields)
{
    fields.Inherit<AnimatedPiece>();
    fields.Add("deviceExample", &DescriptionTexts::deviceExample);
    fields.Add("descriptionText", &DescriptionTexts::descriptionText);
}

void DescriptionTexts::Init(const DeviceConnection& deviceConnection)
{
    const auto& roles = deviceConnection.roles;
    SetBool("Horizontal", roles.size() > 1);
    for (std::size_t i = 0; i < descriptionText.size(); ++i) {
        // With two roles and three texts, the texts take roles 0, 1 and 1. At least one role is
        // needed, as at throws on an empty list.
        const PlayerGameRole role = roles.at(std::min(i, roles.size() - 1));
        descriptionText[i]->SetTerm(deviceExample->player->overview().DescriptionTerm(role.widgetType));
    }
}

}  // namespace ControlsUsage

void DescriptionText::Describe(Fields<DescriptionText>& fields)
{
    fields.Add("localize", &DescriptionText::localize);
}
