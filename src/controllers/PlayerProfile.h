#pragma once

#include <memory>
#include <string>

class Texture;

/// The name and picture under which the television shows a player.
struct PlayerProfile {
    /// Starts with the hub's default avatar.
    PlayerProfile();

    std::shared_ptr<Texture> profilePhoto;
    std::string encodedPhoto;  // on the web, an address for `phonelink::Client::LoadPicture`
    std::string playerName;
    int photoOrientation = 0;  // degrees
    bool bPhotoVerticalMirror = true;
};
