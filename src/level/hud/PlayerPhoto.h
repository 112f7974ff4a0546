#pragma once

#include "engine/math/Color.h"

#include <memory>

class Texture;
class UiRawImage;
struct PlayerProfile;

// What every badge does to show a player.

/// Turns the picture by `orientation` degrees, and by half a turn more unless it is mirrored already.
void ShowPlayerPhoto(UiRawImage& image, std::shared_ptr<Texture> photo, int orientation, bool bVerticalMirror);
void ShowPlayerPhoto(UiRawImage& image, const PlayerProfile& profile);
Color PlayerColorOf(int playerIndex);
