#pragma once

#include "engine/scene/Component.h"

/// Flips through the frames of a sprite sheet on its renderer's main texture, row by row from the bottom.
class AnimatedMaterial final : public Component {
public:
    static void Describe(Fields<AnimatedMaterial>& fields);

    /// Call it again after changing the sheet.
    void Init();
    void Play();
    void Stop();
    void Pause();
    /// Plays from the first frame.
    void Reset();

    void OnBegin() override;

    int rows = 0;
    int columns = 0;
    float fps = 10;
    bool autoplay = true;
    bool loops = false;
    int frame = 0;  // the one shown next

private:
    Routine CoFlipFrames();

    std::vector<Vec2> uvCoordinates;
};
