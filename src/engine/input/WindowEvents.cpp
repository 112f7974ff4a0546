/*
 * Drains SDL's event queue once a frame and passes what it finds to InputSystem, while quitting
 * and focus go to Engine. Handle sorts events by type; keys and buttons are translated to the
 * engine's own numbers on the way. Each open pad occupies a slot in `pads`, whose index is the pad
 * number that the rest of the engine sees. OnPadAdded fills a slot, OnPadEvent finds it by SDL's
 * instance id and empties it on removal.
 */
#include "engine/input/WindowEvents.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

#include <SDL.h>

namespace {

constexpr int kNoButton = -1;
// One layout also counts the triggers among its buttons.
constexpr int kDs4LeftTrigger = 6;
constexpr int kDs4RightTrigger = 7;

// Other keys below 128 share their ASCII codes with KeyCode, so 'a' passes through as 97. What is
// left becomes None, which SetKey ignores.
KeyCode KeyOf(SDL_Keycode key)
{
    // Relies on both enumerations listing the keypad digits 1 to 9 in a row: SDLK_KP_3 gives
    // Keypad1 + 2, which is Keypad3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + key - SDLK_KP_1);
    switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_KP_ENTER: return KeyCode::Return;
    default: return key < 128 ? static_cast<KeyCode>(key) : KeyCode::None;
    }
}

// Gives the button's number in the pad's own layout, or kNoButton where it has none. Pad callers
// must drop kNoButton themselves: PadButton(1, -1) is 369, which is button 19 of pad 0.
int ButtonNumber(int button, PadLayout layout)
{
    struct Numbers {
        SDL_GameControllerButton button;
        int xbox, ds4;
    };
    static constexpr Numbers kNumbers[] = {
        {SDL_CONTROLLER_BUTTON_A, 0, 1},
        {SDL_CONTROLLER_BUTTON_B, 1, 2},
        {SDL_CONTROLLER_BUTTON_X, 2, 0},
        {SDL_CONTROLLER_BUTTON_Y, 3, 3},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4, 4},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5, 5},
        {SDL_CONTROLLER_BUTTON_BACK, 6, 8},
        {SDL_CONTROLLER_BUTTON_START, 7, 9},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8, 10},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9, 11},
        {SDL_CONTROLLER_BUTTON_GUIDE, kNoButton, 12},
        {SDL_CONTROLLER_BUTTON_TOUCHPAD, kNoButton, 13},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 14, 14},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 15, 15},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 16, 16},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 17, 17},
    };
    const auto found = std::ranges::find(kNumbers, button, &Numbers::button);
    if (found == std::end(kNumbers))
        return kNoButton;
    return layout == PadLayout::Xbox ? found->xbox : found->ds4;
}

Vec2 OnScreen(int x, int y)
{
    return Screen::FromWindow({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

// BeginFrame asks this each frame until it holds a WindowEvents, so the video subsystem may start
// later than InputSystem.
bool WindowEvents::hasWindow()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

WindowEvents::WindowEvents(InputSystem& receiver)
    : input(receiver), hasPads(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
{}

// SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a quit.
WindowEvents::~WindowEvents()
{
    if (hasPads)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::Pump()
{
    // Applied at each pump, so a change of isCursorVisible shows from the next frame on.
    SDL_ShowCursor(input.isCursorVisible ? SDL_ENABLE : SDL_DISABLE);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Engine::RequestQuit(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Engine::SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event); break;
    case SDL_MOUSEMOTION: input.SetPointerPosition(OnScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event); break;
    // Here alone `which` is a device index; in the other pad events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: OnPadAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: OnPadEvent(event); break;
    default: break;
    }
}

void WindowEvents::OnKey(const SDL_Event& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    // The Q of Ctrl+Q is not reported as a key press. Repeated key-down events need no filter,
    // since Buttons::Set ignores a key that is already held.
    if (down && event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL))
        Engine::RequestQuit();
    else
        input.SetKey(KeyOf(event.key.keysym.sym), down);
}

void WindowEvents::OnMouseButton(const SDL_Event& event)
{
    const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                       : event.button.button == SDL_BUTTON_RIGHT  ? 1
                       : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                  : kNoButton;
    // The event brings its own position, so the click counts where it happened even without a
    // motion event before it. Further mouse buttons come as kNoButton, which Buttons ignores.
    input.SetPointerPosition(OnScreen(event.button.x, event.button.y));
    input.SetPointerButton(button, event.type == SDL_MOUSEBUTTONDOWN);
}

void WindowEvents::OnPadAdded(int deviceIndex)
{
    const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // The lowest free slot is taken, so a pad plugged in after another was removed can inherit its
    // number.
    const auto slot = std::ranges::find_if(pads, [](const auto& pad) { return !pad; });
    // A pad that is already open must not take a second slot, and pads beyond kPadCount are left
    // out.
    if (slot == pads.end() || SDL_GameControllerFromInstanceID(instance))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const char* reported = SDL_GameControllerName(controller);
    const std::string name = reported && *reported ? reported : "Gamepad";
    *slot = Pad{instance, PadLayoutOf(name)};
    input.SetPadName(static_cast<int>(slot - pads.begin()), name);
}

void WindowEvents::OnPadEvent(const SDL_Event& event)
{
    // Every pad event names its pad in the same place.
    const auto slot =
        std::ranges::find_if(pads, [&](const auto& pad) { return pad && pad->instance == event.cdevice.which; });
    if (slot == pads.end())
        return;
    const int pad = static_cast<int>(slot - pads.begin());
    const PadLayout layout = (*slot)->layout;

    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        slot->reset();
        // Clears the axes and releases every button, since no further events will come to do so.
        input.SetPadName(pad, "");
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // PadAxis lists its axes in SDL's order, which this cast depends on.
        const auto axis = static_cast<PadAxis>(event.caxis.axis);
        // The raw range is -32768 to 32767, so the lowest value comes to just under -1 and
        // SetPadAxis clamps it.
        const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        input.SetPadAxis(pad, axis, value);
        // These triggers are reported as an axis and as a button too, pressed from 16384 up, just
        // over half of the way.
        if (layout == PadLayout::Ds4 && axis >= PadAxis::LeftTrigger)
            input.SetPadButton(pad, axis == PadAxis::LeftTrigger ? kDs4LeftTrigger : kDs4RightTrigger, value > 0.5f);
    } else if (const int button = ButtonNumber(event.cbutton.button, layout); button != kNoButton) {
        input.SetPadButton(pad, button, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
}
