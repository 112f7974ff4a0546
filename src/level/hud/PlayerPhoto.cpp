/*
 * Puts a player's photo on an image and finds the colour of a seat.
 */
#include "level/hud/PlayerPhoto.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiRawImage.h"

void ShowPlayerPhoto(UiRawImage& image, std::shared_ptr<Texture> photo, int orientation, bool bVerticalMirror)
{
    image.SetTexture(std::move(photo));
    image.object().SetLocalEulerAngles({0, 0, static_cast<float>(orientation)});
    // Negating x and y together is a half turn, so an unmirrored photo at 90 degrees ends up at
    // 270.
    image.object().SetLocalScale(bVerticalMirror ? Vec3::One() : Vec3{-1, -1, 1});
}

void ShowPlayerPhoto(UiRawImage& image, const PlayerProfile& profile)
{
    ShowPlayerPhoto(image, profile.profilePhoto, profile.photoOrientation, profile.bPhotoVerticalMirror);
}

Color PlayerColorOf(int playerIndex)
{
    // A negative index becomes a huge one in the cast, so at() throws for it too.
    return ServerInputManager::instance->playerColors->ClientColors().at(static_cast<std::size_t>(playerIndex));
}
