/*
 * Keeps the sizes of the picture and the window, and converts between them. `SetWindow` and
 * `SetResolution` store what `size()` chooses from; `placeInWindow()` and `FromWindow()` build on
 * that choice.
 */
#include "engine/render/Screen.h"

#include "engine/core/PerRun.h"
#include "engine/render/Image.h"

namespace {

struct ScreenState {
    std::optional<Vec2> resolution;
    std::optional<Vec2> windowPixels;
    Vec2 pixelsPerPoint = Vec2::One();
    bool isResizable = false;
};

PerRun<ScreenState> state;

}  // namespace

Vec2 Screen::size()
{
    const Vec2 window = state->windowPixels.value_or(Vec2{1280, 720});
    return state->isResizable ? window : state->resolution.value_or(window);
}

int Screen::width()
{
    return static_cast<int>(size().x);
}
int Screen::height()
{
    return static_cast<int>(size().y);
}
float Screen::aspect()
{
    return size().x / size().y;
}

void Screen::SetResolution(int width, int height)
{
    state->resolution = {float(std::clamp(width, 1, Image::kMaxSide)), float(std::clamp(height, 1, Image::kMaxSide))};
}

Vec2 Screen::FromWindow(Vec2 windowPoint)
{
    const Rect place = placeInWindow();
    const Vec2 fromTop = Scale(windowPoint, state->pixelsPerPoint);
    // The window's points count from the top, the picture's from the bottom. A point in the margin
    // lands outside the picture.
    const Vec2 fromBottom{fromTop.x, state->windowPixels.value_or(size()).y - fromTop.y};
    return (fromBottom - place.min()) * (size().x / place.width);
}

void Screen::SetWindow(Vec2 windowSize, Vec2 pixelSize, bool isResizable)
{
    // A zero would divide by zero below, so anything under 1 leaves the previous values.
    if (std::min({windowSize.x, windowSize.y, pixelSize.x, pixelSize.y}) < 1)
        return;
    state->windowPixels = pixelSize;
    state->pixelsPerPoint = {pixelSize.x / windowSize.x, pixelSize.y / windowSize.y};
    state->isResizable = isResizable;
}

Rect Screen::placeInWindow()
{
    const Vec2 window = state->windowPixels.value_or(size());
    // The smaller ratio fits both sides: 1280 by 720 in 1920 by 1200 grows 1.5 times to 1920 by
    // 1080, leaving 60 pixels above and below.
    const Vec2 fitted = size() * std::min(window.x / size().x, window.y / size().y);
    const Vec2 margin = (window - fitted) / 2;
    return {std::round(margin.x), std::round(margin.y), std::round(fitted.x), std::round(fitted.y)};
}
