#pragma once

#include "engine/scene/Component.h"

/// Scrolls a picture without end. The speed is tuned to the frame rate: at 60 frames a second it is a sixth of the
/// velocity.
class TextureScroller : public Component {
public:
    static void Describe(Fields<TextureScroller>& fields);

    float velocityX = 2;
    float velocityY = 2;

protected:
    /// How far to scroll in this frame.
    Vec2 step() const;
};

/// Scrolls the main texture of its renderer.
class TextureOffsetAnim final : public TextureScroller {
public:
    void OnFrame() override;
};

/// Scrolls its raw image.
class TextureOffsetAnimUI final : public TextureScroller {
public:
    void OnFrame() override;
};
