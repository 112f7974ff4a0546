// What the link serves over HTTP: the controller page, the sprites, texts and font that it shares with the game, and
// the players' avatars.
#pragma once

#include "phonelink/Reception.h"

namespace phonelink {

/// Nothing for a target that is not one of the site's own.
std::optional<Resource> FindResource(std::string_view target);

std::string AvatarPath(std::string_view uid, int size);
std::optional<Resource> FindAvatar(std::string_view path);

}  // namespace phonelink
