#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/PadLayout.h"

#include <optional>

class InputSystem;
union SDL_Event;

/// The one reader of SDL's event queue: it turns keys, mouse and pads into input, and passes on focus and quitting.
class WindowEvents {
public:
    static bool hasWindow();

    explicit WindowEvents(InputSystem& receiver);
    WindowEvents(const WindowEvents&) = delete;
    ~WindowEvents();

    void Pump();

private:
    struct Pad {
        int instance;
        PadLayout layout;
    };

    void Handle(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnPadAdded(int deviceIndex);
    void OnPadEvent(const SDL_Event& event);

    InputSystem& input;
    bool hasPads = false;
    std::array<std::optional<Pad>, kPadCount> pads;
};
