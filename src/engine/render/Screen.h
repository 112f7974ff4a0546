#pragma once

#include "engine/math/Bounds.h"

/// The picture that the game draws, in pixels from its bottom left. With no window it is 1280 by 720 to begin with.
namespace Screen {

int width();
int height();
Vec2 size();
float aspect();

/// The picture is scaled from this size to fill the display. A resizable window keeps its own size instead.
void SetResolution(int width, int height);

/// From a point of the window as SDL reports it.
Vec2 FromWindow(Vec2 windowPoint);

// For the window's owner.

/// `windowSize` is in SDL's units, and `pixelSize` in real pixels.
void SetWindow(Vec2 windowSize, Vec2 pixelSize, bool isResizable);
/// Where the picture lies in the window, in real pixels.
Rect placeInWindow();

}  // namespace Screen
