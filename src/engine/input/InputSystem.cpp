/*
 * Collects device reports in `pending` and copies them to `latched` once a frame, so that readers
 * never see a state change halfway. Setters may be called at any time between frames; BeginFrame
 * pumps the window, latches, then clears what lasts one frame only. Held keys, axes and positions
 * stay in `pending` until they are reported anew.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/WindowEvents.h"

namespace {

bool IsOver(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

// Defined here because the unique_ptr member needs the whole WindowEvents type, which the header
// only declares.
InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

void InputSystem::SetKey(KeyCode key, bool down)
{
    if (key != KeyCode::None)
        pending.keys.Set(static_cast<int>(key), down);
}

void InputSystem::SetPadName(int pad, std::string name)
{
    pending.padNames.at(pad) = std::move(name);
    // The at() above has already thrown for a pad out of range.
    pending.padAxes[pad] = {};
    for (int button = 0; button < kButtonsPerPad; ++button)
        SetPadButton(pad, button, false);
}

// Also keeps the "any pad" key up to date: if pads 0 and 1 both hold button 2 and one lets go, key
// 332 stays held.
void InputSystem::SetPadButton(int pad, int button, bool down)
{
    SetKey(PadButton(pad, button), down);
    bool isHeldOnAny = false;
    for (int other = 0; other < kPadCount; ++other)
        isHeldOnAny |= pending.keys.isHeld(static_cast<int>(PadButton(other, button)));
    SetKey(AnyPadButton(button), isHeldOnAny);
}

void InputSystem::SetPadAxis(int pad, PadAxis axis, float value)
{
    pending.padAxes.at(pad)[static_cast<std::size_t>(axis)] = Clamp(value, -1, 1);
}

void InputSystem::SetTouch(Touch touch)
{
    // A finger that lands and lifts within one frame is listed twice, so that neither phase is lost.
    const auto known = std::ranges::find_if(pending.touches, [&](const Touch& other) {
        return other.finger == touch.finger &&
               (other.phase == TouchPhase::Moved || other.phase == TouchPhase::Stationary);
    });
    if (known == pending.touches.end())
        pending.touches.push_back(touch);
    else
        *known = touch;

    // The list cannot be empty here, since the touch was just stored in it.
    if (touchActsAsPointer && touch.finger == pending.touches.front().finger) {
        SetPointerPosition(touch.position);
        SetPointerButton(0, !IsOver(touch));
    }
}

void InputSystem::BeginFrame()
{
    if (!windowEvents && WindowEvents::hasWindow())
        windowEvents = std::make_unique<WindowEvents>(*this);
    if (windowEvents)
        windowEvents->Pump();

    // Copy first, clear after: the other way round, no press or release would ever reach a reader.
    latched = pending;
    pending.keys.ForgetEdges();
    pending.pointerButtons.ForgetEdges();
    AgeTouches();
}

// Leaves one Stationary entry for each finger still down. Began and Moved of one finger merge into
// the later position, while Began and Ended leave nothing.
void InputSystem::AgeTouches()
{
    std::vector<Touch> resting;
    for (const Touch& touch : pending.touches) {
        std::erase_if(resting, [&](const Touch& earlier) { return earlier.finger == touch.finger; });
        if (!IsOver(touch))
            resting.push_back({touch.finger, touch.position, TouchPhase::Stationary});
    }
    pending.touches = std::move(resting);
}
