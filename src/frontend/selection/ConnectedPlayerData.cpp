/*
 * Fills a player's card in two steps: OnDeviceInfo tints the images in the seat's colour and hides
 * the card, then SetProfile puts in name and photo and shows it. The order matters, as device info
 * arriving last would leave the card hidden.
 */
#include "frontend/selection/ConnectedPlayerData.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiText.h"

#include <cmath>

void ConnectedPlayerData::Describe(Fields<ConnectedPlayerData>& fields)
{
    fields.Add("profilePhoto", &ConnectedPlayerData::profilePhoto);
    fields.Add("playerName", &ConnectedPlayerData::playerName);
    fields.Add("coloredImages", &ConnectedPlayerData::coloredImages);
    fields.Add("paleImages", &ConnectedPlayerData::paleImages);
    fields.Add("paleness", &ConnectedPlayerData::paleness);
}

void ConnectedPlayerData::OnDeviceInfo(const DevicePtr& device)
{
    const Color color = ServerInputManager::instance->playerColors->ClientColors().at(device->playerIndex);
    for (const auto& image : coloredImages)
        image->SetColor(color);
    // At a paleness of 0.25, a colour channel of 0.4 becomes 0.55, a quarter of the way to white.
    for (const auto& image : paleImages)
        image->SetColor(Lerp(color, Color::White(), paleness));
    object().SetActive(false);
}

void ConnectedPlayerData::SetProfile(const PlayerProfile& profile)
{
    playerName->SetText(profile.playerName);
    profilePhoto->SetTexture(profile.profilePhoto);

    SceneObject& photo = profilePhoto->object();
    const Vec3 scale = photo.localScale();
    const float sign = profile.bPhotoVerticalMirror ? 1.0f : -1.0f;
    photo.SetLocalEulerAngles({0, 0, static_cast<float>(profile.photoOrientation)});
    // The absolute values make repeated calls harmless: a scale of -2 becomes 2 with the mirror
    // flag and stays -2 without it, whatever the previous profile left behind.
    photo.SetLocalScale({sign * std::abs(scale.x), sign * std::abs(scale.y), scale.z});
    object().SetActive(true);
}
