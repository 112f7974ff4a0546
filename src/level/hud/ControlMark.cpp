/*
 * Finds which mark belongs to a phone's control, and puts a mark on an icon.
 */
#include "level/hud/ControlMark.h"

#include "controllers/PhoneConnection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

std::shared_ptr<Sprite> ControlMark(const std::vector<std::shared_ptr<Sprite>>& marks, const DeviceConnection& device,
                                    int controlIndex)
{
    if (marks.empty() || !dynamic_cast<const PhoneConnection*>(&device))
        return nullptr;
    const auto& roles = device.roles;
    const auto role = std::ranges::find(roles, controlIndex, &PlayerGameRole::controlIndex);
    if (role == roles.end())
        return nullptr;
    // The marks repeat when there are more roles than marks: with two marks, the role at place 2
    // gets mark 0 again. The empty check above also keeps this from dividing by zero.
    return marks[static_cast<std::size_t>(role - roles.begin()) % marks.size()];
}

void ShowControlMark(UiImage& icon, std::shared_ptr<Sprite> mark)
{
    icon.SetSprite(std::move(mark));
    if (const Ref<SceneObject> badge = icon.object().parent())
        badge->SetActive(true);
}
