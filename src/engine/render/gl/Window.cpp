#include "engine/render/gl/Window.h"

#include "engine/device/DeviceInfo.h"
#include "engine/render/Screen.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <fmt/core.h>
#include <malloc.h>

namespace {

constexpr const char* kOrHeadless = "or set ZUPLETS_HEADLESS=1 to run without a picture";

[[noreturn]] void FailForLackOfOpenGl()
{
    throw std::runtime_error(fmt::format("OpenGL 3.3 is not available ({}). Install a graphics driver such as Mesa "
                                         "(libgl1-mesa-dri), {}.",
                                         SDL_GetError(), kOrHeadless));
}

std::string_view RendererName()
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

SDL_Window* CreateWindow(WindowMode mode)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // With no window manager nobody answers the request for the full screen, so the window starts at that size.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720};
    if (mode == WindowMode::FullScreen)
        SDL_GetDisplayBounds(0, &place);
    const Uint32 style = mode == WindowMode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP
                         : mode == WindowMode::Windowed ? SDL_WINDOW_RESIZABLE
                                                        : SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow("Zuplets", place.x, place.y, place.w, place.h,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | style);
}

/// Left to itself SDL would fall back on drawing off screen, and the game would run with nothing to see.
const char* DisplayDrivers()
{
    // Trying Wayland outside a session prints a complaint of its own.
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

/// Once the driver has freed one large block, malloc raises the size from which it maps blocks of their own to that
/// block's, up to 32 MB, and the top of the heap that it keeps to twice that. After that the driver's pictures and
/// buffers, which come and go with every scene and with every frame that a real window draws, are carved out of the
/// heap, and leave holes there that nothing gives back. Fixed sizes keep the large blocks apart, and give the system
/// what the top of the heap does not need. Set before the driver starts. Where malloc's own variables in the
/// environment name a size, it is left as they set it, so that another can be tried.
void KeepLargeBlocksApart()
{
    if (!SDL_getenv("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // High enough that a frame's own coming and going at the top does not go to the system and back every frame.
    if (!SDL_getenv("MALLOC_TRIM_THRESHOLD_"))
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

}  // namespace

Window::VideoSubsystem::VideoSubsystem(bool isOffscreen)
{
    KeepLargeBlocksApart();
    // The host deals with signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DisplayDrivers(),
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    const bool isUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isUp) {
        throw std::runtime_error(fmt::format("There is no display ({}). Start the game from a desktop session, {}.",
                                             SDL_GetError(), kOrHeadless));
    }
}

Window::VideoSubsystem::~VideoSubsystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(WindowMode mode)
    : mode(mode), video(isOffscreen()), window(CreateWindow(mode), &SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, &SDL_GL_DeleteContext)
{
    if (!context || epoxy_gl_version() < 33)
        FailForLackOfOpenGl();
    DeviceInfo::graphics() = {std::string(RendererName()), "OpenGL"};
    if (isOffscreen())
        return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    ReportSize();
}

bool Window::isSoftware() const
{
    return RendererName().starts_with("llvmpipe") || RendererName().starts_with("softpipe");
}

bool Window::readsDepthWhileTesting() const
{
    return RendererName().starts_with("llvmpipe");
}

void Window::ReportSize() const
{
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    SDL_GL_GetDrawableSize(window.get(), &pixelWidth, &pixelHeight);
    Screen::SetWindow({float(width), float(height)}, {float(pixelWidth), float(pixelHeight)},
                      mode == WindowMode::Windowed);
}

void Window::Swap() const
{
    SDL_GL_SwapWindow(window.get());
}
