#pragma once

#include "engine/render/Graphics.h"

struct SDL_Window;

/// The SDL window and its OpenGL 3.3 context. Its events are for `Input` to read.
class Window {
public:
    /// Throws a `std::runtime_error` whose message tells the user what to do.
    explicit Window(WindowMode mode);

    bool isOffscreen() const { return mode == WindowMode::Offscreen; }
    /// OpenGL runs on the processor.
    bool isSoftware() const;
    /// The renderer draws each pixel's commands in order straight into a depth texture's own memory, so that a draw
    /// that writes no depth may read the depth that it tests against. Only the one software renderer that this was
    /// seen to hold for.
    bool readsDepthWhileTesting() const;
    /// Tells `Screen` how large the window is now.
    void ReportSize() const;
    void Swap() const;

private:
    struct VideoSubsystem {
        explicit VideoSubsystem(bool isOffscreen);
        VideoSubsystem(const VideoSubsystem&) = delete;
        ~VideoSubsystem();
    };

    WindowMode mode;
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
