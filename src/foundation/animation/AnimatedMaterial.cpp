/*
 * Cuts the texture into a grid of offsets, which a routine then steps through, one offset per
 * wait. `Init` has to fill the grid before `Play`, because the routine ends at once on an empty
 * one.
 */
#include "foundation/animation/AnimatedMaterial.h"

#include "engine/render/Renderer.h"

void AnimatedMaterial::Describe(Fields<AnimatedMaterial>& fields)
{
    fields.Add("rows", &AnimatedMaterial::rows);
    fields.Add("columns", &AnimatedMaterial::columns);
    fields.Add("fps", &AnimatedMaterial::fps);
    fields.Add("autoplay", &AnimatedMaterial::autoplay);
    fields.Add("loops", &AnimatedMaterial::loops);
    fields.Add("frame", &AnimatedMaterial::frame);
    fields.Operation("Play", &AnimatedMaterial::Play);
    fields.Operation("Stop", &AnimatedMaterial::Stop);
    fields.Operation("Pause", &AnimatedMaterial::Pause);
    fields.Operation("Reset", &AnimatedMaterial::Reset);
}

void AnimatedMaterial::OnBegin()
{
    Init();
    if (autoplay)
        Play();
}

void AnimatedMaterial::Init()
{
    uvCoordinates.clear();
    // With 2 rows and 4 columns, row 1 and column 2 give index 6 and the offset (0.5, 0.5).
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            uvCoordinates.push_back({float(column) / float(columns), float(row) / float(rows)});
}

void AnimatedMaterial::Play()
{
    StartRoutine(CoFlipFrames());
}

void AnimatedMaterial::Pause()
{
    StopAllRoutines();
}

void AnimatedMaterial::Stop()
{
    Pause();
    frame = 0;
}

void AnimatedMaterial::Reset()
{
    Stop();
    Play();
}

Routine AnimatedMaterial::CoFlipFrames()
{
    while (!uvCoordinates.empty()) {
        const int lastFrame = static_cast<int>(uvCoordinates.size()) - 1;
        GetComponent<Renderer>()->material()->SetTextureOffset("_MainTex",
                                                               uvCoordinates[std::clamp(frame, 0, lastFrame)]);
        // Without `loops` the last frame stays and the routine keeps running, so setting `frame`
        // back still has an effect.
        if (frame < lastFrame)
            ++frame;
        else if (loops)
            frame = 0;
        // A rate of zero or less shows one frame and leaves before the division.
        if (fps <= 0)
            break;
        co_await Seconds(1 / fps);
    }
}
